#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/menus/title_layout.h"
#include "game/menus/title_variants.h"
#include "game/scene/scene_values.h"

namespace game::scene {

// TURNSTONE on a five-line grid: thin enough strokes that 84 pawns spell it, one empty column between letters.
inline const TitleGlyph kTitleT{{"###", ".#.", ".#.", ".#.", ".#."}};
inline const TitleGlyph kTitleU{{"#.#", "#.#", "#.#", "#.#", "###"}};
inline const TitleGlyph kTitleR{{"##.", "#.#", "##.", "#.#", "#.#"}};
inline const TitleGlyph kTitleN{{"#..#", "##.#", "#.##", "#..#", "#..#"}};
inline const TitleGlyph kTitleS{{".##", "#..", ".#.", "..#", "##."}};
inline const TitleGlyph kTitleO{{".#.", "#.#", "#.#", "#.#", ".#."}};
inline const TitleGlyph kTitleE{{"###", "#..", "##.", "#..", "###"}};
inline const std::array<TitleGlyph, 9> kTitleLetters = {kTitleT, kTitleU, kTitleR, kTitleN, kTitleS,
                                                        kTitleT, kTitleO, kTitleN, kTitleE};
inline constexpr int kTitleLetterGap = 1;
inline constexpr int kTitleColumns = 37;  // 29 letter columns and 8 gaps
inline constexpr int kTitleLines = 5;

// One grid step in canvas units: the 37 columns span the canvas but a margin, the letters as tall as the old
// type. In the world the grid is scaled to the same size at the title's depth (142 canvas units a world unit).
inline constexpr float kTitleCanvasPitch = 25;
inline constexpr float kTitlePitch = 0.175f;
inline constexpr float kTitleZ = 0;
// The resting face is the white stone's, kTitleColor; the far face flashes in the orange stone's. As PawnColor
// values, so that each face carries its stone's symbol.
inline constexpr int kTitleFaces[2] = {1, 3};
static_assert(kPawnColors[kTitleFaces[0]] == kTitleColor);

// A variant's lift of 10 is one grid step toward the camera here: enough to pass over the neighbours, as the
// board's stones do, without the title's far-off-centre stones leaping out of their lines.
inline constexpr float kTitleLift = 0.1f;

// Each variant's step wait, and its pawns' turn and lift (in grid steps).
inline constexpr std::array<TitleTiming, kTitleVariants> kTitleTimings = {{
    {0.5f, 0.5f, 10 * kTitleLift}, {0.05f, 0.5f, 2 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift},  // Anim_1 to Anim_3
    {0.25f, 0.5f, 4 * kTitleLift}, {0.05f, 0.5f, 4 * kTitleLift}, {0.25f, 0.25f, 2 * kTitleLift},  // Anim_4 to Anim_6
    {0.5f, 0.5f, 10 * kTitleLift}, {0.1f, 0.5f, 2 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift},  // Anim_7 to Anim_9
    {0.5f, 0.5f, 10 * kTitleLift}, {0.1f, 0.5f, 2 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift},  // Anim_10 to Anim_12
    {0.5f, 0.5f, 10 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift},  // Anim_13 to Anim_15
    {0.5f, 0.5f, 10 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift}, {0.5f, 0.5f, 10 * kTitleLift},  // Anim_16 to Anim_18
}};
inline constexpr float kTitleRoundPause = 2;

}  // namespace game::scene
