#pragma once

#include <cstddef>
#include <vector>

#include "app/options.h"
#include "engine/core/input.h"

namespace app {

// Feeds the command line's taps to the input of the frame whose game time first reaches them.
class TapScript {
public:
    explicit TapScript(std::vector<ScriptedTap> taps);
    void Feed(engine::Input& input, double frameEndTime);
    bool Done() const { return next_ >= taps_.size(); }

private:
    std::vector<ScriptedTap> taps_;
    std::size_t next_ = 0;
};

}  // namespace app
