/*
 * Builds the items that fly on the overlay layer and the burst shown for a win. The three item
 * builders hand a picture and colours to BuildItem, which makes a sprite with a glow as its child,
 * adds an ItemMover and fills in its flight settings. No flight starts here: the caller gets the
 * node back and sends it off. BuildWinParticles takes its burst from BuildBurst and just puts it
 * in place.
 */
#include "game/scene/item_templates.h"

#include "engine/graphics/sprite_renderer.h"
#include "game/interface/item_mover.h"
#include "game/scene/board_templates.h"
#include "game/scene/flight_values.h"
#include "game/scene/missions_values.h"

namespace game::scene {

namespace {

engine::Node& BuildItem(engine::Node& parent, const char* name, const char* picture,
                        engine::Color color = kYellowStarItemColor,
                        engine::Color haloColor = kYellowStarItemHaloColor) {
    engine::Node& star = parent.CreateChild(name);
    star.layer = engine::Layers::kOverlay;
    auto& sprite = star.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = {kYellowStarItemSize, kYellowStarItemSize};
    sprite.color = color;
    engine::Node& halo = star.CreateChild("Halo");
    halo.layer = engine::Layers::kOverlay;
    // The halo is a child of the item, so it follows the flight without a mover of its own;
    // kItemHaloZ sets its depth relative to the star.
    halo.localPosition = {0, 0, kItemHaloZ};
    auto& glow = halo.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "spark";
    glow.size = {kYellowStarItemHaloSize, kYellowStarItemHaloSize};
    glow.color = haloColor;

    auto& mover = star.AddComponent<ItemMover>();
    mover.startSpeed = kItemStartSpeed;
    mover.acceleration1 = kItemAcceleration1;
    mover.acceleration2 = kItemAcceleration2;
    mover.explosionRadius = kItemExplosionRadius;
    mover.startZOffset = kItemStartZOffset;
    mover.halfCircle = kItemHalfCircle;
    return star;
}

}  // namespace

engine::Node& BuildItemYellowStar(engine::Node& parent) { return BuildItem(parent, "ItemYellowStar", "star"); }

engine::Node& BuildItemCoin(engine::Node& parent) { return BuildItem(parent, "ItemCoin", "coin"); }

engine::Node& BuildItemGreenStar(engine::Node& parent) {
    return BuildItem(parent, "ItemGreenStar", "star", kGreenStarItemColor, kGreenStarItemHaloColor);
}

engine::Node& BuildWinParticles(engine::Node& parent) {
    engine::Node& node = BuildBurst(parent, "WinParticles", kWinParticles);
    node.localPosition = kWinParticlesPosition;
    return node;
}

}  // namespace game::scene
