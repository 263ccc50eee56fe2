#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/profile/missions.h"

namespace engine {
class Animator;
}

namespace game {

inline constexpr std::size_t kMissionListCount = 3;  // daily, weekly, all-time, by `tab`

// One objective's card: where it stands, its gauge, its collect and greyed buttons, its tick, and the reward mark
// that the items it pays fly out of.
struct ObjectiveCard {
    engine::RectTransform* cardRect = nullptr;
    engine::RectTransform* gaugeFill = nullptr;
    engine::Text* gaugeTxt = nullptr;
    engine::Node* activeGetButton = nullptr;
    engine::Node* inactiveGetButton = nullptr;
    engine::Node* tick = nullptr;
    engine::Node* cardRewardGO = nullptr;
};

// A star list's progress bar towards its five chests, and the star that its flying green stars land on.
struct StarProgress {
    engine::RectTransform* progressGaugeFill = nullptr;
    engine::Text* progressStarTxt = nullptr;
    engine::Node* progressStarGO = nullptr;
    std::array<engine::Image*, kChestCount> chestImg{};
    std::array<engine::Node*, kChestCount> chestHighlight{};
    std::array<engine::Node*, kChestCount> chestWarning{};
    std::array<engine::Node*, kChestCount> chestInfo{};
};

// The missions tab: the daily, weekly and all-time lists, one shown at a time under its top button; each card's
// gauge and collect button; the green stars of a collect flying one by one to the list's progress bar and its
// chests; the all-time tiers' coins flying into the coin counter. The profile pays and saves each collect before
// anything flies, so the counts on display run behind it until the items land.
class AchievementsMenu : public engine::SingleInstance<AchievementsMenu> {
public:
    // A full gauge and a full progress bar, in canvas units; the bar is full at this many green stars.
    static constexpr float kGaugeWidth = 550;
    static constexpr float kProgressWidth = 800;
    static constexpr std::int32_t kProgressFullStars = 100;
    // Card k of a list, in display order, stands at -kCardSpacing * k - kFirstCardY.
    static constexpr float kCardSpacing = 170;
    static constexpr float kFirstCardY = 90;

    std::array<engine::Node*, kMissionListCount> subMenusGO{};
    std::array<engine::RectTransform*, kMissionListCount> subMenuContentRect{};
    std::array<engine::Node*, kMissionListCount> topButtonWarning{};
    std::array<engine::Animator*, kMissionListCount> buttonsAnim{};
    std::array<engine::Image*, kMissionListCount> buttonsImgTop{};
    std::array<engine::Image*, kMissionListCount> buttonsImgBottom{};
    std::array<engine::Color, 2> buttonTopColor{};     // 0 the others, 1 the selected
    std::array<engine::Color, 2> buttonBottomColor{};
    std::vector<ObjectiveCard> dailyCards;    // by objective, kDailyObjectiveCount
    std::vector<ObjectiveCard> weeklyCards;   // kWeeklyObjectiveCount
    std::vector<ObjectiveCard> allTimeCards;  // kAllTimeObjectiveCount
    StarProgress dailyProgress;
    StarProgress weeklyProgress;
    std::array<std::string, 2> chestSprite{};  // closed, opened
    engine::Node* panelCatchTouch = nullptr;
    engine::Template itemGreenStar;
    float itemZ = 0;                    // the depth the items fly at
    engine::Node* binParent = nullptr;  // where "Achievement_bin" is made

    int tab = 0;
    engine::Node* tabBinTrans = nullptr;
    std::int32_t localDailyGreenStar = 0;
    std::int32_t localWeeklyGreenStar = 0;

    void Awake() override { RegisterInstance(); }

    void Init();
    void ResetBin();
    void TopButton(int tabIndex);

    void CheckRefTimeChange();
    bool CheckDaily() const;
    bool CheckWeekly() const;
    bool CheckAllTime() const;
    bool CheckMenuWarning() const;

    void GetDailyReward(int index);
    void GetWeeklyReward(int index);
    void GetAllTimeReward(int index);
    void DailyGreenStarAcquired(int increment);
    void WeeklyGreenStarAcquired(int increment);
    void DailyChestButton(int index);
    void WeeklyChestButton(int index);
    void CloseChestInfo();

private:
    bool CheckList(std::size_t list) const;
    void SetSubMenu(bool animate);
    void SetTopButtons(bool animate);
    void SetUpList(std::size_t list);
    void SetStarList(StarList list);
    void SetAllTime();
    void UpdateProgress(StarList list);
    void GetStarReward(StarList list, int index);
    void GreenStarAcquired(StarList list, int increment);
    void ChestButton(StarList list, int index);

    std::vector<ObjectiveCard>& CardsOf(StarList list) { return list == StarList::Daily ? dailyCards : weeklyCards; }
    StarProgress& ProgressOf(StarList list) { return list == StarList::Daily ? dailyProgress : weeklyProgress; }
    std::int32_t& LocalGreenStars(StarList list) {
        return list == StarList::Daily ? localDailyGreenStar : localWeeklyGreenStar;
    }
};

}  // namespace game
