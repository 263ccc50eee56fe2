#pragma once

#include "engine/core/activity.h"

namespace engine {

// A scene-wide service with its own place in the frame (physics steps, pointer dispatch to buttons).
class System {
public:
    virtual ~System() = default;
    virtual void EarlyUpdate(float /*dt*/) {}  // before components update: input dispatch
    virtual void FixedUpdate(float /*step*/) {}
    virtual void ReportActivity(Activity& /*activity*/) const {}
};

}  // namespace engine
