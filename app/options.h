#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "game/rules/tap_chooser.h"

namespace app {

struct ScriptedTap {
    engine::Vec2 at;  // canvas units from the lower-left corner
    double time;      // seconds of game time
};

struct ScriptedKey {
    engine::Key key;
    double time;  // seconds of game time
};

struct Options {
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0;
    int screenshotWidth = 0;  // pixels; 0: the canvas's own size
    int screenshotHeight = 0;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedKey> keys;
    std::vector<ScriptedTap> points;  // where a mouse comes to rest, with no button held
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::filesystem::path> analyticsLog;
    std::optional<game::BotPolicy> autoplay;
    std::optional<std::string> language;  // a code of game/shared/languages.h
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedOptions ParseOptions(std::span<const std::string_view> args);
std::string Usage();

}  // namespace app
