#pragma once

#include <ostream>
#include <string>
#include <vector>

// `turnstone-tool level N [--content-dir DIR]` prints, on one line, the path and the record that level N plays.
// `args` are the words after "level". Returns 0 on success, 1 when the record cannot be loaded, 2 on wrong usage.
int LevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
