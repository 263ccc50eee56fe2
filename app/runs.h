#pragma once

#include <string>

#include "app/options.h"
#include "game/game.h"

namespace app {

// Each returns the process's exit status and prints its own errors.
int RunOffscreen(const Options& options, const game::GameConfig& config);
int RunWindow(const Options& options, const game::GameConfig& config);
// Finds the content, sets up the platform and runs the mode the options ask for.
int Run(const Options& options, const char* argv0);
// A message box for a player who started the game from a desktop and sees no terminal.
void ShowDesktopMessage(const std::string& message);

}  // namespace app
