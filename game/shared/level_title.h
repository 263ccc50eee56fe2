#pragma once

#include <cstdint>

#include "game/shared/phrase.h"

namespace game {

// "Level 12", on the home tab, over the board and on the end panel.
inline Message LevelTitle(std::int32_t level) {
    // TRANSLATORS: a level's name, as in "Level 12"; about 12 characters.
    return Message(Tr("Level {level}")).With("level", level);
}

}  // namespace game
