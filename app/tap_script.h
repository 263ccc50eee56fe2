#pragma once

#include <cstddef>
#include <vector>

#include "app/options.h"
#include "engine/core/input.h"

namespace app {

// Feeds the command line's taps, key presses and mouse rests to the input of the frame whose game time first
// reaches them.
class TapScript {
public:
    explicit TapScript(std::vector<ScriptedTap> taps, std::vector<ScriptedKey> keys = {},
                       std::vector<ScriptedTap> points = {});
    void Feed(engine::Input& input, double frameEndTime);
    bool Done() const { return nextTap_ >= taps_.size() && nextKey_ >= keys_.size() && nextPoint_ >= points_.size(); }

private:
    std::vector<ScriptedTap> taps_;
    std::vector<ScriptedKey> keys_;
    std::vector<ScriptedTap> points_;
    std::size_t nextTap_ = 0;
    std::size_t nextKey_ = 0;
    std::size_t nextPoint_ = 0;
};

}  // namespace app
