#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
}

namespace game {

// The home tab: the level to play and its play button, the bonus button with its yellow-star progress, and the
// counter that delivers the stars of the last won level one by one to the bonus button. The stars are banked in
// the profile as the tab opens; the tab's own count lags it while they fly.
class HomeMenu : public engine::SingleInstance<HomeMenu> {
public:
    engine::Animator* yellowStarCounterAnim = nullptr;
    engine::Text* levelText = nullptr;
    engine::Node* bonusButtonInactive = nullptr;
    engine::Node* bonusButtonActive = nullptr;
    engine::Text* bonusStarCount = nullptr;
    engine::Text* yellowStarCounterCount = nullptr;
    engine::Node* yellowStarCounterTrans = nullptr;
    engine::Node* bonusStarTrans = nullptr;
    engine::Animator* bonusStarAnim = nullptr;
    engine::Template itemYellowStar;
    engine::Node* hardGO = nullptr;
    engine::Node* superHardGO = nullptr;
    engine::Node* binParent = nullptr;  // where "Home_bin" is made
    engine::Node* playButtonRect = nullptr;
    engine::Node* bonusButtonActiveRect = nullptr;
    engine::Node* bonusButtonInactiveRect = nullptr;
    engine::Node* bonusButtonSharedRect = nullptr;
    float timeBetweenYellowStars = 0;
    float menuAnimationDelay = 0;  // before the counter comes in
    float counterMoveDuration = 0;  // of its coming in and going out
    float counterLingerTime = 0;   // at "0" before it goes out
    float levelStartDelay = 0;     // from the fade's start to the level's
    float itemZ = 0;  // the depth the stars fly at
    float messageHeight = 0;  // of the bonus button's refusal

    std::int32_t yellowStars = 0;
    std::int32_t newYellowStars = 0;
    std::int32_t level = 0;
    bool buttonAlreadyPressed = false;
    bool bonusAlreadyBumped = false;
    engine::Node* binTrans = nullptr;

    // The flow starts the levels.
    engine::Event<> playRequested;
    engine::Event<> bonusRequested;

    void Awake() override;

    void Init();
    void ResetBin();
    bool CheckMenuWarning() const;
    void YellowStarAcquired(int increment);
    void PlayButton();
    void BonusButton();
    void PostTipsAction();

private:
    engine::Sequence AnimateMenu();
    engine::Sequence DeliverYellowStars();
    engine::Sequence WaitAndPlay();
    engine::Sequence WaitAndBonus();
    void UpdateBonusButton();
    void LeaveFor(const engine::Event<>& request);

    engine::Subscription tipsDismissed_;
};

}  // namespace game
