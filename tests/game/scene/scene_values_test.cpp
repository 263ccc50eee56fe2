// Every look of the game in one place: each name means one thing, so all of them can be read together.
#include "game/scene/autoplay_values.h"
#include "game/scene/decor_values.h"
#include "game/scene/economy_values.h"
#include "game/scene/flight_values.h"
#include "game/scene/haptic_values.h"
#include "game/scene/ladder_values.h"
#include "game/scene/menu_values.h"
#include "game/scene/missions_values.h"
#include "game/scene/move_values.h"
#include "game/scene/scene_values.h"
#include "game/scene/screen_values.h"
#include "game/scene/settings_in_game_values.h"
#include "game/scene/sound_values.h"
#include "game/scene/title_values.h"
#include "game/scene/token_values.h"
#include "game/scene/tutorial_values.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::scene {
namespace {

TEST(SceneValues, TheMenusAndTheLevelsSettingsButtonsAreEachAThumbsTarget) {
    constexpr float kThumb = 120;
    for (const engine::Vec2 size : {kSettingsButtonSize, kLevelGearButtonSize}) {
        EXPECT_GE(std::min(size.x, size.y), kThumb);
    }
}

}  // namespace
}  // namespace game::scene
