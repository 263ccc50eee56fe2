/*
 * Picks a pair of colours by destination, keeps it in `finalColor1` and `finalColor2`, and writes
 * both to the background material.
 */
#include "game/menus/background_anim.h"

#include "game/shared/level_types.h"

namespace game {

void BackgroundAnim::ChangeColor(int destination) {
    switch (static_cast<ScreenIndex>(destination)) {
        case ScreenIndex::Home: finalColor1 = homeColor1, finalColor2 = homeColor2; break;
        case ScreenIndex::Missions: finalColor1 = missionsColor1, finalColor2 = missionsColor2; break;
        case ScreenIndex::Ranks: finalColor1 = rankingColor1, finalColor2 = rankingColor2; break;
        case ScreenIndex::StandardLevel: finalColor1 = finalColor2 = inGameColor; break;
        case ScreenIndex::BonusLevel: finalColor1 = bonusColor1, finalColor2 = bonusColor2; break;
        // Returns before the material is touched, so an unlisted destination leaves the fields and
        // the picture in agreement.
        default: return;
    }
    backgroundMat->SetColor("_Color1", finalColor1);
    backgroundMat->SetColor("_Color2", finalColor2);
}

}  // namespace game
