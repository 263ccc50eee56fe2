/*
 * Runs each shower as a coroutine that adds one pawn per step under a container node and waits
 * between pawns. The start, the key and the motion setting all work through parent: Shower
 * replaces it, Clear empties it, and a waiting Shower reads it afresh when it resumes.
 */
#include "game/menus/random_spawner.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/node.h"
#include "game/profile/desktop_settings.h"

namespace game {
namespace {

constexpr float kSpawnHeight = 5;      // above the spawner
constexpr float kSpawnRadius = 2;      // of the disc the pawns start over
constexpr float kBetweenPawns = 0.1f;  // seconds

// Uniform over the unit disc: the radius as the square root of a uniform draw.
engine::Vec2 InUnitDisc(engine::Random& random) {
    // A draw of 0.25 gives radius 0.5, and the disc inside that radius holds a quarter of the
    // area. Without the root the pawns would crowd the centre.
    const float r = std::sqrt(random.Value());
    const float angle = 2 * std::numbers::pi_v<float> * random.Value();
    return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace

void RandomSpawner::Start() {
    if (DesktopSettings::instance != nullptr) {
        settingChanged_ = DesktopSettings::instance->changed.Subscribe([this](DeviceSetting setting) {
            // Toggle stores the choice before it raises changed, so LessMotion() already gives the
            // new value here.
            if (setting == DeviceSetting::LessMotion && LessMotion()) Clear();
        });
    }
    if (!LessMotion()) StartSequence(Shower());
}

void RandomSpawner::Update(float) {
    if (scene().input.GetKeyDown(showerKey) && !LessMotion()) StartSequence(Shower());
}

void RandomSpawner::Clear() {
    // Stopped first, because a shower still waiting would otherwise resume and dereference the
    // null parent.
    StopAllSequences();
    if (parent != nullptr) std::exchange(parent, nullptr)->Destroy();
}

engine::Sequence RandomSpawner::Shower() {
    if (parent != nullptr) parent->Destroy();
    parent = &node().CreateChild("Shower");
    for (int i = 0; i < nbPawns; ++i) {
        const engine::Template& pawn = pawnTemplates[static_cast<std::size_t>(random.Range(0, 2))];
        const engine::Vec2 u = InUnitDisc(random);
        engine::Node& spawned =
            scene().Instantiate(pawn, *parent, {kSpawnRadius * u.x, kSpawnHeight, kSpawnRadius * u.y});
        spawned.localEulerAngles = {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)};
        co_await engine::Wait(kBetweenPawns);
    }
}

}  // namespace game
