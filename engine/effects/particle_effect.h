#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;  // world units per second
    Color color;    // current, with fading applied
    float size;     // world units, current
    float age;
    float lifetime;
    float startSize;  // drawn at the burst; `size` shrinks from it
};

// A burst that plays each time its node is activated and switches its own node off when the last
// particle has died, so the next activation plays it again.
class ParticleEffect final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Particles;
    ComponentKind kind() const override { return kKind; }
    int count = 24;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 2.0f, speedMax = 5.0f;
    float sizeMin = 0.08f, sizeMax = 0.18f;
    float gravity = 6.0f;  // world units per second squared, downward
    Color startColor{1, 1, 1, 1};  // read at activation
    std::string sprite = "circle";
    // Off, the burst plays unseen: the same draws from the random source, the same end, nothing drawn.
    bool shown = true;

    const std::vector<Particle>& particles() const { return particles_; }
    bool playing() const { return !particles_.empty(); }

    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;
    void ReportActivity(Activity& activity) const override;

private:
    std::vector<Particle> particles_;
    Color burstColor_;
};

}  // namespace engine
