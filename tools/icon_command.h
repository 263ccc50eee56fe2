#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The game's icon at size x size pixels, RGB rows from the top: two stones, one on each face, over the home
// tab's colours.
std::vector<std::uint8_t> DrawAppIcon(int size);

// `turnstone-tool icon SIZE FILE` writes the icon as a PNG. Returns 0 on success, 1 when the file cannot be
// written, 2 on wrong usage.
int IconCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
