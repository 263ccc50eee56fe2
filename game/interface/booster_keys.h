#pragma once

#include "engine/core/component.h"

namespace game {

// Keys 1, 2 and 3 press the booster bar's buttons, each as a tap on it would: the locked look's or the usable
// button's, whichever shows, and only while nothing covers it.
class BoosterKeys : public engine::Component {
public:
    void Update(float dt) override;
};

}  // namespace game
