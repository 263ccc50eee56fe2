/*
 * Cancels a press held on the button when it is disabled.
 */
#include "engine/ui/button.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_events.h"

namespace engine {

void Button::OnDisable() {
    if (auto* events = scene().FindSystem<UiEvents>()) events->Forget(*this);
}

}  // namespace engine
