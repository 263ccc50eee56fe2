/*
 * Disabling a button drops it from both dispatch systems, so KeyboardFocus is not left pointing at
 * it.
 */
#include "engine/ui/button.h"

#include "engine/core/scene.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_events.h"

namespace engine {

void Button::OnDisable() {
    if (auto* events = scene().FindSystem<UiEvents>()) events->Forget(*this);
    if (auto* focus = scene().FindSystem<KeyboardFocus>()) focus->Forget(*this);
}

}  // namespace engine
