#pragma once

#include <ostream>
#include <string>
#include <vector>

// `turnstone-tool save dump FILE` prints a save file's fields as JSON; `save write JSON OUT` writes one.
// `args` are the words after "save". Returns 0 on success, 1 when an input is bad, 2 on wrong usage.
int SaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
