#pragma once

#include <functional>
#include <string>

#include "app/options.h"
#include "game/game.h"

namespace app {

// Waits for the check of the content, prints what it found wrong and says whether the game may start on it.
// Empty where the content is known to be whole.
using ContentCheck = std::function<bool()>;

// Each returns the process's exit status and prints its own errors; neither builds the game nor opens a window
// before the check has passed.
int RunOffscreen(const Options& options, const game::GameConfig& config, const ContentCheck& playable = {});
int RunWindow(const Options& options, const game::GameConfig& config, const ContentCheck& playable = {});
// Finds the content, sets up the platform and runs the mode the options ask for.
int Run(const Options& options, const char* argv0);
// A message box for a player who started the game from a desktop and sees no terminal.
void ShowDesktopMessage(const std::string& message);

}  // namespace app
