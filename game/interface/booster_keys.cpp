/*
 * Lets the digit keys 1 to 3 press the booster buttons through the keyboard focus, in the order of
 * InGameUI's booster arrays: Digit2 is index 1.
 */
#include "game/interface/booster_keys.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "game/interface/in_game_ui.h"

namespace game {
namespace {

constexpr engine::Key kBoosterKeys[InGameUI::kBoosters] = {engine::Key::Digit1, engine::Key::Digit2,
                                                          engine::Key::Digit3};

}  // namespace

void BoosterKeys::Update(float) {
    engine::Scene& s = scene();
    const engine::KeyboardFocus* focus = s.FindSystem<engine::KeyboardFocus>();
    const InGameUI* ui = InGameUI::instance;
    if (focus == nullptr || ui == nullptr) return;
    for (std::size_t i = 0; i < InGameUI::kBoosters; ++i) {
        if (!s.input.GetKeyDown(kBoosterKeys[i])) continue;
        // The unlocked look is tried first, and the locked one only if that press is not taken, so
        // one key presses at most one button.
        for (engine::Node* look : {ui->boostersUnlocked[i], ui->boostersLocked[i]}) {
            engine::Button* button = look->GetComponent<engine::Button>();
            if (button != nullptr && focus->Press(*button)) break;
        }
    }
}

}  // namespace game
