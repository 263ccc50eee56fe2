#pragma once

#include <ostream>
#include <string>
#include <vector>

// The move rules on a board given on the command line. A board is rows of PawnColor digits (0 black, 1 white,
// 2 blue, 3 orange) separated by '/', row 0 first, as many rows as columns. `args` are the words after the command's
// name. Each prints one JSON object and returns 0, or returns 2 with the reason on `err` when an input is malformed.

// `solve --board ROWS --cell R,C [--thresholds A,B,C]`: the tap's outcome, the board as it leaves it and its group.
int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `possible --board ROWS --start A,B [--thresholds A,B,C]`: whether the scan from (A, B) finds a move, and where.
int PossibleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `scene-values`: the shipped values of the board's scene, one flat object keyed by their names.
int SceneValuesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
