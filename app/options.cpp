/*
 * Turns the command line into an Options value, or into an error message for the player.
 * ParseOptions walks the words once from left to right: each flag takes its own value, a small
 * parser checks it, and the first mistake ends the walk. Rules that tie two flags together wait
 * until the walk is over. The numeric parsers share ParseNumber and may leave their output partly
 * written when they return false, so a result counts only after true.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>

namespace app {
namespace {

// An hour of game time is 216,000 frames, done in well under a minute; a larger time is a slip, not a picture.
// A tap may come later: --frames ends the run whatever the taps still to come.
constexpr double kMaxSeconds = 3600;

// Accepts a text only when the whole of it is one number that fits T: an empty text, or one with
// something left over such as "5s", gives false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // strtod, as the web's libc++ 14 reads no floating point with from_chars; it skips leading spaces and
        // takes a plus sign and hexadecimal, which from_chars does not, so those are refused first.
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
            text.find_first_of("xX") != std::string_view::npos) {
            return false;
        }
        const std::string copy(text);
        char* end = nullptr;
        // strtod sets errno on overflow but does not clear it on success, so a value left by an
        // earlier call would refuse a good number.
        errno = 0;
        out = static_cast<T>(std::strtod(copy.c_str(), &end));
        // "nan" and "inf" read as numbers
        return errno == 0 && end == copy.c_str() + copy.size() && std::isfinite(out);
    } else {
        const char* end = text.data() + text.size();
        // For an unsigned T from_chars takes no minus sign, so a seed of -1 is refused rather than
        // wrapped round, and 4294967296 comes back as out of range.
        const auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// "WxH", each 1 to 8192
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first lower-case x. In "1920x1080x2" the second x falls into the height's
    // text, where ParseNumber refuses it.
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width >= 1 && height >= 1 && width <= 8192 && height <= 8192;
}

// The limit is also written out in the --at message and in Usage, so a change to kMaxSeconds has
// to reach both.
bool ParseSeconds(std::string_view text, double& out) { return ParseNumber(text, out) && out >= 0 && out <= kMaxSeconds; }

// "X,Y@SECONDS"
bool ParseTap(std::string_view text, ScriptedTap& tap) {
    const std::size_t comma = text.find(',');
    const std::size_t at = text.find('@');
    // With the @ before the comma, as in "540@1,5", the unsigned length at - comma - 1 below would
    // wrap round to a huge number.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return false;
    return ParseNumber(text.substr(0, comma), tap.at.x) && ParseNumber(text.substr(comma + 1, at - comma - 1), tap.at.y) &&
           ParseNumber(text.substr(at + 1), tap.time) && tap.time >= 0;
}

// "NAME@SECONDS"
bool ParseKey(std::string_view text, ScriptedKey& key) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    const std::optional<engine::Key> named = engine::KeyNamed(text.substr(0, at));
    if (!named) return false;
    key.key = *named;
    return ParseNumber(text.substr(at + 1), key.time) && key.time >= 0;
}

// A flag that adds to a list may come again; any other given twice would leave one of its values unused.
bool MayRepeat(std::string_view flag) {
    constexpr std::string_view kRepeatable[] = {"--tap", "--key", "--point"};
    return std::find(std::begin(kRepeatable), std::end(kRepeatable), flag) != std::end(kRepeatable);
}

}  // namespace

std::string Usage() {
    return "Usage: turnstone [options]\n"
           "  --save-dir DIR          keep the save file in DIR (default: $XDG_DATA_HOME/turnstone; a\n"
           "                          --screenshot or --headless run without it keeps its profile in memory)\n"
           "  --content-dir DIR       read levels and layouts from DIR\n"
           "  --seed N                seed the random source, for a repeatable game\n"
           "  --screenshot FILE       draw offscreen and write the frame as PNG, no display needed\n"
           "  --at SECONDS            game time of the screenshot, 0 to 3600 (default 0)\n"
           "  --size WxH              pixel size of the screenshot, laid out as a window of that shape\n"
           "                          (default 1080x1920)\n"
           "  --tap X,Y@SECONDS       tap at canvas point X,Y (1080 x 1920 units from the lower-left corner)\n"
           "                          at that game time; may repeat\n"
           "  --key NAME@SECONDS      press a key at that game time: Escape, Space, Left, Right, Up, Down, Tab,\n"
           "                          ShiftTab, Enter, 1, 2, 3 or a letter; may repeat\n"
           "  --point X,Y@SECONDS     rest the mouse at canvas point X,Y from that game time; may repeat\n"
           "  --headless              run without a window or drawing\n"
           "  --frames N              stop after N frames\n"
           "  --analytics-log FILE    write analytics events to FILE as JSON lines\n"
           "  --autoplay POLICY       the game plays itself through screen taps: random, greedy or lookahead\n"
           "  --version               print the version\n"
           "  --help                  print this help\n";
}

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    bool atGiven = false;
    bool sizeGiven = false;
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        // The next word is this flag's value unless it is a flag itself: `--save-dir --help` names no folder.
        const auto value = [&]() -> std::optional<std::string_view> {
            // Only two dashes mark a flag, so the -5 of "--seed -5" is taken as the value and
            // refused by the number parser, with the message that gives the range.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::nullopt;
            // Moving i on keeps the loop from reading the value as a flag, so a branch calls this
            // once and keeps the result.
            return args[++i];
        };
        // Returns a copy of parsed with the message set, which each branch hands straight back to
        // end the parse.
        const auto fail = [&](std::string message) {
            parsed.error = std::move(message);
            return parsed;
        };
        // insert reports false in second when the flag was seen before. Spellings are compared as
        // typed, so -h and --help count as two different flags.
        if (!given.insert(flag).second && !MayRepeat(flag)) return fail(std::string(flag) + " is given twice");
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--version") {
            o.version = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--save-dir" || flag == "--content-dir" || flag == "--screenshot" ||
                   flag == "--analytics-log") {
            const auto v = value();
            // An empty word, as from --save-dir "", counts as a missing path.
            if (!v || v->empty()) return fail(std::string(flag) + " needs a path");
            const std::filesystem::path path(*v);
            if (flag == "--save-dir") o.saveDir = path;
            if (flag == "--content-dir") o.contentDir = path;
            if (flag == "--screenshot") o.screenshot = path;
            if (flag == "--analytics-log") o.analyticsLog = path;
        } else if (flag == "--seed") {
            const auto v = value();
            std::uint32_t seed = 0;
            if (!v || !ParseNumber(*v, seed)) return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = seed;
        } else if (flag == "--at") {
            const auto v = value();
            if (!v || !ParseSeconds(*v, o.screenshotAt)) return fail("--at needs a number of seconds from 0 to 3600");
            // Remembered apart from the value, since "--at 0" leaves screenshotAt equal to its
            // default.
            atGiven = true;
        } else if (flag == "--size") {
            const auto v = value();
            if (!v || !ParseSize(*v, o.screenshotWidth, o.screenshotHeight)) {
                return fail("--size needs WxH, each from 1 to 8192, for example 1920x1080");
            }
            sizeGiven = true;
        } else if (flag == "--tap") {
            const auto v = value();
            ScriptedTap tap{};
            if (!v || !ParseTap(*v, tap)) {
                return fail("--tap needs X,Y@SECONDS, SECONDS 0 or more, for example 540,960@1.5");
            }
            // Kept in command-line order, without sorting by time.
            o.taps.push_back(tap);
        } else if (flag == "--point") {
            const auto v = value();
            ScriptedTap point{};
            if (!v || !ParseTap(*v, point)) {
                return fail("--point needs X,Y@SECONDS, SECONDS 0 or more, for example 540,960@1.5");
            }
            o.points.push_back(point);
        } else if (flag == "--key") {
            const auto v = value();
            ScriptedKey key{};
            if (!v || !ParseKey(*v, key)) {
                return fail("--key needs NAME@SECONDS, NAME a key such as Escape, Enter, Left or a letter (see --help), "
                            "for example Escape@1.5");
            }
            o.keys.push_back(key);
        } else if (flag == "--autoplay") {
            const auto v = value();
            // A missing value and an unknown name both end as no policy, so one message serves for
            // the two.
            const std::optional<game::BotPolicy> policy = v ? game::BotPolicyNamed(*v) : std::nullopt;
            if (!policy) return fail("--autoplay needs a policy: random, greedy or lookahead");
            o.autoplay = policy;
        } else if (flag == "--frames") {
            const auto v = value();
            int frames = 0;
            // Parsed as an int: "1.5" fails on the text left over, a number too large for int
            // fails as out of range, and 0 fails the last test.
            if (!v || !ParseNumber(*v, frames) || frames < 1) return fail("--frames needs a whole number, 1 or more");
            o.frames = frames;
        } else {
            return fail("unknown option: " + std::string(flag));
        }
    }
    // Checked after the loop so that flags may come in any order: --at may stand before the
    // --screenshot it needs.
    if (atGiven && !o.screenshot) return {o, "--at goes with --screenshot"};
    if (sizeGiven && !o.screenshot) return {o, "--size goes with --screenshot"};
    if (o.headless && o.screenshot) return {o, "--headless draws nothing; --screenshot alone runs without a display"};
    // Without a frame count RunOffscreen would work out its limit from a time of 0 and step no
    // frames.
    if (o.headless && !o.frames) return {o, "--headless needs --frames N"};
    return parsed;
}

}  // namespace app
