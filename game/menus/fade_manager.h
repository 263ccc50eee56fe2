#pragma once

#include <array>
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/ui/canvas_group.h"

namespace engine {
class Animator;
}

namespace game {

inline constexpr std::size_t kTipCount = 3;

// The fade between the home tab and a level; the tip of a level that has one waits on it, dark, for the tap that
// takes it away.
class FadeManager : public engine::SingleInstance<FadeManager> {
public:
    engine::Node* canvasGO = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    float timeOut = 0;
    float timeStay = 0;
    float timeIn = 0;
    float tipsOutDelay = 0;  // from the tap to the fade back in, while the tip leaves
    engine::Node* tipsParent = nullptr;
    std::array<engine::Node*, kTipCount> tipsGO{};
    std::array<engine::Animator*, kTipCount> tipsAnim{};
    std::array<std::int32_t, kTipCount> tipLevels{};  // the level each tip comes before

    bool tipsOn = false;
    std::size_t tipIndex = 0;

    // Raised once per tip, as the tap takes it away.
    engine::Event<> tipsDismissed;

    void Awake() override { RegisterInstance(); }

    bool HasTip(std::int32_t level) const;
    void FadeInOut();
    void ShowTips();
    void ClickOnPanel();

private:
    engine::Sequence FadeOutStayIn();
    engine::Sequence FadeToTip();
    engine::Sequence HideTip();
    engine::Sequence FadeAlpha(float from, float to, float duration);
    void Restart(engine::Sequence sequence);
};

}  // namespace game
