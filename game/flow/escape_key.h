#pragma once

#include "engine/core/component.h"

namespace game {

// The desktop's Escape: it closes the panel on top, as that panel's close button (or the tap it waits for) would;
// in a level with no panel open it opens the pause panel, as the settings button would. Elsewhere it does nothing.
class EscapeKey : public engine::Component {
public:
    void Update(float dt) override;

private:
    static void CloseLevelPanel();
    static void CloseMenuPanel();
};

}  // namespace game
