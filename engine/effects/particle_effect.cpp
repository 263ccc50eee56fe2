#include "engine/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Past this fraction of its life a particle fades and shrinks linearly to nothing.
constexpr float kFadeFrom = 0.5f;
// How far a direction may tilt out of the x/y plane, so a burst does not look flat.
constexpr float kMaxDepthTilt = 0.25f;

float Remaining(float age, float lifetime) {
    const float t = lifetime > 0 ? age / lifetime : 1.0f;
    return t <= kFadeFrom ? 1.0f : Clamp01((1.0f - t) / (1.0f - kFadeFrom));
}

}  // namespace

void ParticleEffect::OnEnable() {
    particles_.clear();
    burstColor_ = startColor;
    const Vec3 origin = node().WorldPosition();
    Random& random = scene().random;
    particles_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0.0f, 2.0f * kPi);
        const float tilt = random.Range(-kMaxDepthTilt, kMaxDepthTilt);
        const float speed = random.Range(speedMin, speedMax);
        const float size = random.Range(sizeMin, sizeMax);
        const float lifetime = random.Range(lifetimeMin, lifetimeMax);
        const Vec3 direction = Normalized({std::cos(angle), std::sin(angle), tilt});
        particles_.push_back({origin, direction * speed, burstColor_, size, 0.0f, lifetime, size});
    }
}

void ParticleEffect::Update(float dt) {
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        const float remaining = Remaining(p.age, p.lifetime);
        p.color.a = burstColor_.a * remaining;
        p.size = p.startSize * remaining;
    }
    // Last, since switching the node off clears the particles.
    if (particles_.empty()) node().SetActive(false);
}

void ParticleEffect::OnDisable() { particles_.clear(); }

void ParticleEffect::ReportActivity(Activity& activity) const {
    // The node is on only while the burst plays, and its next Update switches it off once the burst is over.
    if (enabled) activity.RequestFrame();
}

}  // namespace engine
