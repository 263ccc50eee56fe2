#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "game/game.h"

namespace app {

struct WebFonts {
    std::string regular, bold;
};

// Starts the game on the page's canvas and hands its frames to the browser: one is asked for while anything
// moves or an input arrives, a timer stands in for the next due wake-up, and a hidden page asks for none.
// With `freezeAt`, game time steps by 1/60 s up to it, that frame is shown, and nothing is drawn after it.
// False, with the reason in `error`, when the canvas cannot be drawn on.
bool StartWebLoop(const game::GameConfig& config, const Options& options, std::optional<double> freezeAt,
                  const WebFonts& fonts, std::string& error);

}  // namespace app
