/*
 * Plays level records with a bot and prints one JSON line a level, in the order the levels were
 * asked for. The arguments become a checked Request first, and then the records are loaded one
 * after another, so a record that fails to load ends the command before a game is played or a line
 * is printed. The worker threads share the request and the records without changing them, and
 * claim levels through one atomic index. Each result goes into the slot of its level, and the
 * slots are printed once every thread has been joined.
 */
#include "tools/bot_command.h"

#include <sched.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/platform/assets.h"
#include "game/rules/level_data.h"
#include "game/rules/player_bot.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"
#include "tools/flags.h"

namespace {

// LevelLine indexes this with the number of the record's difficulty, so the names must stay in the
// order of those values, and a fourth difficulty would need a fourth name.
constexpr std::array<const char*, 3> kDifficultyNames = {"Normal", "Hard", "SuperHard"};

// Neither --level nor --all is listed as required, because exactly one of them must be given;
// ReadRequest checks that. --all is a switch, so the word after it is not taken as its value.
const CommandLine kBot{
    "bot",
    "usage: turnstone-tool bot (--level N | --all) [--games K] [--policy P] [--seed S]\n"
    "                          [--continues C] [--boosters B] [--content-dir DIR]\n"
    "  Plays K games (default 1000) of level N, or of each of the 151 records with --all (on every core),\n"
    "  with the game's rules and refill, no scene. P: random (any accepted tap), greedy (the tap that takes most\n"
    "  of the goals now, the default) or lookahead (the best two taps, the second on a guessed refill).\n"
    "  S seeds the game's random source (default 1); each level starts from it, so a line of --all is what\n"
    "  --level prints. C: continues of 3 moves bought when the moves run out (default 0); B: boosters of each\n"
    "  kind, used when the board is stuck (default 0). DIR defaults to the source tree's content folder.\n"
    "One JSON object a level:\n"
    "  {\"level\",\"path\",\"difficulty\",\"nbMoves\",\"policy\",\"games\",\"seed\",\"winRate\",\n"
    "   \"movesLeftAtWin\":{\"q1\",\"median\",\"q3\"},\"lostStuck\",\"lostOutOfMoves\",\"continuesUsed\",\"boostersUsed\"}\n"
    "  lostStuck and lostOutOfMoves are shares of all games; the used counts are per game.\n",
    {},
    {"--level", "--games", "--policy", "--seed", "--continues", "--boosters", "--content-dir"},
    false,
    {"--all"}};

// A whole number from `min` up, or the reason it is not.
std::optional<std::int64_t> ReadCount(const Flags& flags, std::string_view flag, std::int64_t fallback,
                                      std::int64_t min, std::int64_t max, std::string& problem) {
    const std::string* text = flags.Find(flag);
    // The fallback skips the range check below, so a caller must pass one that already lies within
    // `min` and `max`.
    if (!text) return fallback;
    std::int64_t n = 0;
    const char* end = text->data() + text->size();
    const auto [stop, ec] = std::from_chars(text->data(), end, n);
    // from_chars stops at the first character that is no part of the number, so "12x" leaves
    // `stop` short of `end` and is refused, as are "1.5" and "+5". A number too large for 64 bits
    // is refused through `ec`.
    if (text->empty() || ec != std::errc() || stop != end || n < min || n > max) {
        if (!problem.empty()) return std::nullopt;  // the first problem is the one told
        problem = std::string(flag) + " takes a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", not '" + *text + "'";
        return std::nullopt;
    }
    return n;
}

// What the command line asked for, with ranges already checked. The index of a level in `levels`
// is also its index in the records and the output lines of BotCommand.
struct Request {
    std::vector<std::int32_t> levels;
    std::int32_t games = 0;
    game::BotPolicy policy = game::BotPolicy::Greedy;
    std::uint32_t seed = 0;
    game::BotAllowance allowance;
};

std::optional<Request> ReadRequest(const Flags& flags, std::string& problem) {
    const bool all = flags.Find("--all") != nullptr;
    const bool one = flags.Find("--level") != nullptr;
    // Equal means both were given or neither was, and `all` then tells which of the two it is.
    if (all == one) {
        problem = all ? "--level and --all exclude each other" : "missing --level N or --all";
        return std::nullopt;
    }
    Request request;
    // All five are read before any is tested, and ReadCount keeps the first problem, so the one
    // told follows this order and not that of the command line: "--seed x --games 0" complains
    // about --games. With --all the level reads as its fallback 1 and is not used.
    const auto level = ReadCount(flags, "--level", 1, 1, std::numeric_limits<std::int32_t>::max(), problem);
    const auto games = ReadCount(flags, "--games", 1000, 1, 10'000'000, problem);
    const auto seed = ReadCount(flags, "--seed", 1, 0, std::numeric_limits<std::uint32_t>::max(), problem);
    const auto continues = ReadCount(flags, "--continues", 0, 0, 1000, problem);
    const auto boosters = ReadCount(flags, "--boosters", 0, 0, 1000, problem);
    // Past this test `problem` is still empty, so the policy check below can set it without hiding
    // an earlier message.
    if (!level || !games || !seed || !continues || !boosters) return std::nullopt;
    const std::string policy = flags.ValueOr("--policy", "greedy");
    const std::optional<game::BotPolicy> named = game::BotPolicyNamed(policy);
    if (!named) {
        problem = "--policy takes random, greedy or lookahead, not '" + policy + "'";
        return std::nullopt;
    }
    if (all) {
        for (std::int32_t l = 1; l <= game::kLevelRecords; ++l) request.levels.push_back(l);
    } else {
        // The upper bounds given to ReadCount fit the narrower types, so this cast and the ones
        // below lose nothing.
        request.levels.push_back(static_cast<std::int32_t>(*level));
    }
    request.games = static_cast<std::int32_t>(*games);
    request.policy = *named;
    request.seed = static_cast<std::uint32_t>(*seed);
    request.allowance = {static_cast<std::int32_t>(*continues), static_cast<std::int32_t>(*boosters)};
    return request;
}

nlohmann::ordered_json LevelLine(std::int32_t level, const game::LevelData& data, const Request& request,
                                 const game::BotTally& tally) {
    // A double, so that the counts below divide into fractions: 250 stuck games of 1000 give 0.25,
    // where whole numbers would give 0. ReadRequest asks for at least one game, which keeps the
    // divisor from being zero.
    const double games = tally.games;
    // The ordered kind of JSON object prints its keys as they were inserted, so the order of these
    // assignments is the order the usage text promises.
    nlohmann::ordered_json line;
    line["level"] = level;
    line["path"] = game::LevelDataPath(level);
    line["difficulty"] = kDifficultyNames[static_cast<std::size_t>(data.difficulty)];
    line["nbMoves"] = data.nbMoves;
    line["policy"] = game::BotPolicyName(request.policy);
    line["games"] = tally.games;
    line["seed"] = request.seed;
    line["winRate"] = tally.WinRate();
    line["movesLeftAtWin"] = {{"q1", tally.MovesLeftQuantile(0.25)},
                              {"median", tally.MovesLeftQuantile(0.5)},
                              {"q3", tally.MovesLeftQuantile(0.75)}};
    line["lostStuck"] = tally.stuck / games;
    line["lostOutOfMoves"] = tally.outOfMoves / games;
    line["continuesUsed"] = static_cast<double>(tally.continuesUsed) / games;
    line["boostersUsed"] = static_cast<double>(tally.boostersUsed) / games;
    return line;
}

// The cores this process may run on, so a run pinned to two cores uses two threads.
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The 0 asks about the calling thread. The call can fail, for one when the kernel's mask is
    // larger than cpu_set_t, and the count of the hardware is used then.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    // hardware_concurrency may return 0 when it cannot tell, and the caller needs at least one.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int BotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadFlags read = ReadCommandLine(kBot, args, out, err);
    if (read.answered) return *read.answered;
    std::string problem;
    const std::optional<Request> request = ReadRequest(read.flags, problem);
    if (!request) return Refuse(kBot, problem, err);

    const engine::Assets assets(read.flags.ValueOr("--content-dir", TURNSTONE_SOURCE_DIR "/content"));
    std::vector<game::LevelData> records;
    // A failed load returns at once, so records[i] belongs to request->levels[i] with no gaps.
    for (const std::int32_t level : request->levels) {
        engine::AssetResult<game::LevelData> data = game::LoadLevelData(assets, level);
        if (!data) {
            err << "bot: " << data.error << "\n";
            return 1;
        }
        records.push_back(std::move(*data.value));
    }

    // Each level is played on one thread from the seed alone, so the figures do not depend on the cores.
    std::vector<std::string> lines(records.size());
    // The next level not yet claimed. The increment is atomic, so no index goes to two workers;
    // each worker stops at the first index past the end.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // One bot for each worker, reused for the levels it claims, so that no two threads work on
        // the same one.
        game::PlayerBot bot(game::scene::kMoveThresholds);
        for (std::size_t i = next++; i < records.size(); i = next++) {
            const std::int32_t level = request->levels[i];
            const game::LevelKind kind = game::KindOfLevel(false, level, 0);
            // A new source for each level: nothing carries over from the level this worker played
            // before, which is what makes a line of --all equal to that of --level.
            engine::Random random(request->seed);
            const game::BotTally tally =
                game::PlayGames(bot, records[i], game::scene::kLevelKinds[static_cast<std::size_t>(kind)],
                                request->policy, request->allowance, request->games, random);
            // Workers write to different elements of a vector whose size no longer changes, so no
            // lock is needed, and the lines keep the order of the levels whichever finishes first.
            lines[i] = LevelLine(level, records[i], *request, tally).dump();
        }
    };
    std::vector<std::jthread> threads;
    // More threads than levels would find nothing to do: 8 cores and 3 levels give 3 workers, and
    // a single level gives 1.
    const unsigned cores = std::min<unsigned>(UsableCores(), static_cast<unsigned>(records.size()));
    // Counts from 1 because the calling thread is a worker too. Each thread gets a copy of `work`,
    // but its captures are references, so all of them share `next` and `lines`.
    for (unsigned t = 1; t < cores; ++t) threads.emplace_back(work);
    work();
    // Destroying a jthread joins it, so this waits for the levels still being played. It must come
    // before `lines` is read.
    threads.clear();
    for (const std::string& line : lines) out << line << "\n";
    return 0;
}
