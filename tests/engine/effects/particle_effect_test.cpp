/*
 * Plays particle bursts in a small scene and inspects the particles after activation and between
 * frames. Switching the node on makes the burst, frames age and move it, and the node switches
 * itself off once the burst is over. Tests therefore change the effect's settings first and
 * activate afterwards. The seed goes into the scene's own random generator, which lets two
 * separate scenes produce bursts that can be compared particle by particle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/scene.h"
#include "engine/effects/particle_effect.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 0.8f};

// An effect waiting switched off under an offset parent, as a game keeps one per cell.
struct Blast {
    // Has to stay the first member: members are initialised in the order declared, and MakeNode
    // needs a constructed scene.
    Scene scene;
    Node& node;
    ParticleEffect& effect;

    explicit Blast(std::uint32_t seed = 1) : node(MakeNode(scene, seed)), effect(node.AddComponent<ParticleEffect>()) {}

    static Node& MakeNode(Scene& scene, std::uint32_t seed) {
        scene.random.Seed(seed);
        Node& parent = scene.root().CreateChild("board");
        parent.localPosition = {2, 3, 0};
        Node& node = parent.CreateChild("blast");
        node.localPosition = {1, -1, 0};
        // Off before the effect is added, so that a test can change the settings before activation
        // makes the burst.
        node.SetActive(false);
        return node;
    }

    // Frames until the node switches itself off; each one before asks for the next, the last lets the scene sleep.
    int PlayOut() {
        int frames = 0;
        // The limit ends the loop if the node fails to switch itself off.
        while (node.activeSelf() && frames < 1000) {
            const bool idle = scene.Frame(kFrame).Idle();
            ++frames;
            // The frame that switches the node off must already report idle, and the ones before
            // it must not, or the scene would sleep through a burst or stay awake after it.
            EXPECT_EQ(idle, !node.activeSelf()) << "frame " << frames;
        }
        return frames;
    }
};

TEST(ParticleEffect, PlaysAtTheNodeOnEachActivationAndSwitchesItselfOffWhenDone) {
    Blast blast;
    blast.effect.lifetimeMin = 0.3f;
    blast.effect.lifetimeMax = 0.5f;
    EXPECT_FALSE(blast.effect.playing());

    // The second pass checks that a finished effect plays again and takes up the changed colour.
    for (Color colour : {kRed, kBlue}) {
        blast.effect.startColor = colour;
        blast.node.SetActive(true);
        ASSERT_EQ(blast.effect.particles().size(), 24u);
        for (const Particle& p : blast.effect.particles()) {
            // The parent's (2, 3, 0) plus the node's (1, -1, 0).
            EXPECT_EQ(p.position, (Vec3{3, 2, 0}));
            EXPECT_EQ(p.color, colour);
            EXPECT_EQ(p.size, p.startSize);
        }

        const int frames = blast.PlayOut();
        // At 60 frames a second 0.3 s is 18 frames. 0.5 s is 30, and one more is allowed for
        // rounding.
        EXPECT_GE(frames, 18);  // 0.3 s
        EXPECT_LE(frames, 31);  // 0.5 s
        EXPECT_FALSE(blast.node.activeSelf());
        EXPECT_FALSE(blast.effect.playing());
        EXPECT_TRUE(blast.scene.Frame(kFrame).Idle());
    }
}

TEST(ParticleEffect, BurstDrawsEachParticleFromItsRanges) {
    Blast blast;
    blast.effect.count = 200;
    blast.node.SetActive(true);

    // Both lie outside atan2's range of -pi to pi, so the first particle replaces them.
    float minAngle = 10, maxAngle = -10;
    for (const Particle& p : blast.effect.particles()) {
        const float speed = Length(p.velocity);
        // Speed is worked out again from the velocity's components, hence the small margin. Size
        // and lifetime are compared as stored and need none.
        EXPECT_GE(speed, blast.effect.speedMin - 1e-4f);
        EXPECT_LT(speed, blast.effect.speedMax + 1e-4f);
        EXPECT_GE(p.size, blast.effect.sizeMin);
        EXPECT_LT(p.size, blast.effect.sizeMax);
        EXPECT_GE(p.lifetime, blast.effect.lifetimeMin);
        EXPECT_LT(p.lifetime, blast.effect.lifetimeMax);
        EXPECT_LT(std::abs(p.velocity.z), 0.5f * speed) << "mostly in the x/y plane";
        const float angle = std::atan2(p.velocity.y, p.velocity.x);
        minAngle = std::min(minAngle, angle);
        maxAngle = std::max(maxAngle, angle);
    }
    // Spread evenly, 200 directions would put about ten in this twentieth of the circle, and ten
    // in the one checked next.
    EXPECT_LT(minAngle, -0.9f * kPi) << "directions go all the way round";
    EXPECT_GT(maxAngle, 0.9f * kPi);
}

TEST(ParticleEffect, SameSeedGivesTheSameBurstAndAnotherSeedAnother) {
    Blast first(7), second(7), other(8);
    for (Blast* b : {&first, &second, &other}) {
        b->node.SetActive(true);
        for (int i = 0; i < 10; ++i) b->scene.Frame(kFrame);
    }
    const auto& a = first.effect.particles();
    const auto& b = second.effect.particles();
    ASSERT_EQ(a.size(), b.size());
    // An empty burst would otherwise pass, because the loop would have nothing to compare.
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        EXPECT_EQ(a[i].size, b[i].size);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
    EXPECT_NE(a[0].velocity, other.effect.particles()[0].velocity);
}

TEST(ParticleEffect, ParticlesFallUnderGravity) {
    constexpr int kFrames = 12;
    Blast still(3), falling(3);
    still.effect.gravity = 0;
    falling.effect.gravity = 9;
    for (Blast* b : {&still, &falling}) {
        // One second outlasts the twelve frames, so no particle dies. With the seed shared, index
        // i is then the same particle in both bursts.
        b->effect.lifetimeMin = b->effect.lifetimeMax = 1.0f;
        b->node.SetActive(true);
        for (int i = 0; i < kFrames; ++i) b->scene.Frame(kFrame);
    }
    const auto& s = still.effect.particles();
    const auto& f = falling.effect.particles();
    ASSERT_EQ(s.size(), f.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_FLOAT_EQ(f[i].position.x, s[i].position.x);
        // 9 * 12 / 60 is a speed difference of 1.8. Over those 0.2 s it makes a fall of about
        // 0.18, well past the 0.05 asked for below.
        EXPECT_NEAR(s[i].velocity.y - f[i].velocity.y, 9.0f * kFrames * kFrame, 1e-4f);
        EXPECT_LT(f[i].position.y, s[i].position.y - 0.05f);
    }
}

TEST(ParticleEffect, FadesAndShrinksTowardTheEndOfLife) {
    Blast blast;
    blast.effect.startColor = kBlue;
    blast.effect.lifetimeMin = blast.effect.lifetimeMax = 1.0f;
    blast.node.SetActive(true);
    const Particle* storage = blast.effect.particles().data();

    // 15 frames reach a quarter of the one-second life, before the fade begins. The 40 after them
    // bring the age to about 0.92 s.
    for (int i = 0; i < 15; ++i) blast.scene.Frame(kFrame);
    for (const Particle& p : blast.effect.particles()) {
        EXPECT_EQ(p.color, kBlue) << "early in life";
        EXPECT_EQ(p.size, p.startSize);
    }
    for (int i = 0; i < 40; ++i) blast.scene.Frame(kFrame);
    for (const Particle& p : blast.effect.particles()) {
        // Relative to the starting alpha of 0.8, so the limit here is 0.2. The fade works on alpha
        // alone and leaves the blue channel as it was.
        EXPECT_LT(p.color.a, 0.25f * kBlue.a) << "near the end";
        EXPECT_GT(p.color.a, 0.0f);
        EXPECT_LT(p.size, 0.25f * p.startSize);
        EXPECT_EQ(p.color.b, kBlue.b);
    }
    EXPECT_EQ(blast.effect.particles().data(), storage) << "frames reuse the burst's storage";
}

TEST(ParticleEffect, SwitchedOffMidBurstStopsAndPlaysAfreshNextTime) {
    Blast blast;
    blast.node.SetActive(true);
    for (int i = 0; i < 5; ++i) blast.scene.Frame(kFrame);
    // Switched off through the parent, so the effect has to stop although its own node was not the
    // one switched.
    blast.node.parent()->SetActive(false);
    EXPECT_FALSE(blast.effect.playing());
    EXPECT_TRUE(blast.scene.Frame(kFrame).Idle());

    blast.node.parent()->SetActive(true);
    ASSERT_EQ(blast.effect.particles().size(), 24u);
    // Particles left from the first burst would show up as a larger count or an age above zero.
    for (const Particle& p : blast.effect.particles()) EXPECT_EQ(p.age, 0.0f);
}

TEST(ParticleEffect, EmptyBurstSwitchesOffOnTheNextFrame) {
    Blast blast;
    blast.effect.count = 0;
    blast.node.SetActive(true);
    EXPECT_FALSE(blast.effect.playing());
    // The node stays on after activation until a frame runs. Had it gone off at once, PlayOut
    // would return 0.
    EXPECT_EQ(blast.PlayOut(), 1);
    EXPECT_FALSE(blast.node.activeSelf());
}

}  // namespace
}  // namespace engine
