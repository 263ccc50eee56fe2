#pragma once

#include "engine/core/math.h"
#include "engine/core/single_instance.h"
#include "engine/graphics/material.h"

namespace game {

// The two colours of the background for each screen: the menu's tabs and the two kinds of level. The scene paints
// the home tab's at the start.
class BackgroundAnim : public engine::SingleInstance<BackgroundAnim> {
public:
    engine::MaterialRef backgroundMat;
    engine::Color homeColor1, homeColor2;
    engine::Color missionsColor1, missionsColor2;
    engine::Color rankingColor1, rankingColor2;
    engine::Color bonusColor1, bonusColor2;
    engine::Color inGameColor;  // both colours of a standard level

    engine::Color finalColor1, finalColor2;

    void Awake() override { RegisterInstance(); }

    // Destinations are the tab indices, then 3 a standard level and 4 a bonus level; any other keeps the last
    // colours.
    void ChangeColor(int destination);
};

}  // namespace game
