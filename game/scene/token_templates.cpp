/*
 * Builds the templates of the goal tokens, the small one and the group one, from a single routine
 * fed with a table of looks. Each is a sprite with a halo, a trail and a symbol as children, and a
 * TokenMover that gets the flight's numbers and the per-colour tables. The two differ only in
 * name, sizes, trail width and pictures; their flight is the same.
 */
#include "game/scene/token_templates.h"

#include <array>
#include <string>

#include "engine/effects/trail.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/token_mover.h"
#include "game/scene/symbol_values.h"
#include "game/scene/token_values.h"

namespace game::scene {
namespace {

struct TokenLook {
    const char* name;
    float size;
    float haloSize;
    float trailWidth;
    // A reference, so the array must outlive the look; both callers pass arrays of namespace
    // scope.
    const std::array<std::string, 4>& sprites;
};

engine::Node& BuildTokenWith(engine::Node& parent, const TokenLook& look) {
    // Over the interface: a token is seen all the way into its counter on the top panel.
    engine::Node& token = parent.CreateChild(look.name);
    token.layer = engine::Layers::kOverlay;
    token.SetActive(false);
    auto& sprite = token.AddComponent<engine::SpriteRenderer>();
    // Only a starting picture: the mover below is given all four, by face, with their tints.
    sprite.sprite = look.sprites[0];
    sprite.size = {look.size, look.size};

    engine::Node& halo = token.CreateChild("Halo");
    halo.layer = engine::Layers::kOverlay;
    halo.localPosition = {0, 0, kTokenHaloZ};
    auto& glow = halo.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "halo";
    glow.size = {look.haloSize, look.haloSize};

    engine::Node& trailNode = token.CreateChild("Trail");
    trailNode.layer = engine::Layers::kOverlay;
    trailNode.localPosition = {0, 0, kTokenTrailZ};
    trailNode.AddComponent<engine::Trail>().startWidth = look.trailWidth;

    // Just in front of the token, and hidden unless the player has the stones' symbols on.
    engine::Node& symbol = token.CreateChild("Symbol");
    symbol.layer = engine::Layers::kOverlay;
    symbol.localPosition = {0, 0, kTokenSymbolZ};
    // No picture is set here, as it depends on the token's colour; the mover holds the four
    // choices. The side follows the token's: 0.225 on a pawn token, 0.4 on a group token.
    symbol.AddComponent<engine::SpriteRenderer>().size = {look.size * kSymbolShare, look.size * kSymbolShare};
    symbol.SetActive(false);

    auto& mover = token.AddComponent<TokenMover>();
    mover.startSpeed = kTokenStartSpeed;
    mover.acceleration1 = kTokenAcceleration1;
    mover.acceleration2 = kTokenAcceleration2;
    mover.mult = kTokenMult;
    mover.switchOffDelay = kTokenSwitchOffDelay;
    mover.sprites = look.sprites;
    mover.spriteColor = kTokenColors;
    mover.haloColor = kTokenHaloColors;
    // Symbol pictures and colours share the index of the sprite and halo tables, so a single face
    // value picks a token's whole look.
    for (std::size_t i = 0; i < kFaceSymbols.size(); ++i) {
        mover.symbolSprites[i] = kFaceSymbols[i].picture;
        mover.symbolColor[i] = kFaceSymbols[i].color;
    }
    return token;
}

}  // namespace

engine::Node& BuildToken(engine::Node& parent) {
    return BuildTokenWith(parent, {"Token", kTokenSize, kTokenHaloSize, kTokenTrailWidth, kTokenSprites});
}

engine::Node& BuildGroupToken(engine::Node& parent) {
    return BuildTokenWith(
        parent, {"GroupToken", kGroupTokenSize, kGroupTokenHaloSize, kGroupTokenTrailWidth, kGroupTokenSprites});
}

}  // namespace game::scene
