#pragma once

#include <ostream>
#include <string>
#include <vector>

// `turnstone-tool bot --level N | --all [--games K] [--policy P] [--seed S] [--continues C] [--boosters B]
// [--content-dir DIR]`: plays level records with the game's rules and prints what the games came to, one JSON
// object a level. `args` are the words after "bot". Returns 0 on success, 1 when a record cannot be loaded, 2 on
// wrong usage.
int BotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
