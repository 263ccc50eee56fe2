/*
 * Runs the subcommand named by the first argument and returns its exit status as the program's
 * own. The table of commands serves both the lookup and the usage text, so an entry added there
 * shows up in both.
 */
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/board_commands.h"
#include "tools/bot_command.h"
#include "tools/icon_command.h"
#include "tools/layout_commands.h"
#include "tools/level_command.h"
#include "tools/save_command.h"

namespace {

// Commands share one signature and write to the streams they are handed, so main alone decides on
// the standard ones.
struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    std::string_view summary;
};

constexpr Command kCommands[] = {
    {"save", SaveCommand, "read and write save files"},
    {"level", LevelCommand, "print the record a level plays"},
    {"solve", SolveCommand, "play one tap on a board and print the move's group"},
    {"possible", PossibleCommand, "look for a possible move on a board"},
    {"scene-values", SceneValuesCommand, "print the shipped scene values of the board"},
    {"layouts", LayoutsCommand, "what the one move can do on each one-move layout"},
    {"bot", BotCommand, "play level records with a bot and print what the games came to"},
    {"icon", IconCommand, "draw the game's icon as a PNG of the given size"},
};

void Usage(std::ostream& stream) {
    stream << "usage: turnstone-tool COMMAND [ARGS...]\n\ncommands:\n";
    for (const Command& command : kCommands) stream << "  " << command.name << "\t" << command.summary << "\n";
    stream << "\n'turnstone-tool COMMAND --help' tells more.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        // Usage goes to the error stream with status 2 when nothing was asked, but to standard
        // output with 0 when help was.
        Usage(std::cerr);
        return 2;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        Usage(std::cout);
        return 0;
    }
    for (const Command& command : kCommands) {
        // The command's own name is dropped: "level 7" runs LevelCommand with just "7".
        if (words[0] == command.name) return command.run({words.begin() + 1, words.end()}, std::cout, std::cerr);
    }
    std::cerr << "turnstone-tool: unknown command '" << words[0] << "'\n\n";
    Usage(std::cerr);
    return 2;
}
