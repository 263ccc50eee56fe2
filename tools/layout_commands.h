#pragma once

#include <ostream>
#include <string>
#include <vector>

// `turnstone-tool layouts [--content-dir DIR]` prints, one JSON object a line, what the one move can do on each
// one-move layout. `args` are the words after "layouts". Returns 0 on success, 1 when a layout cannot be loaded (the
// others are still printed), 2 on wrong usage.
int LayoutsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
