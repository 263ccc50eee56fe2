#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct TrailPoint {
    Vec3 position;  // world
    float age;      // seconds since recorded
};

// A fading ribbon behind a moving node: points older than `time` drop off.
class Trail final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Trail;
    ComponentKind kind() const override { return kKind; }
    float time = 0.3f;
    float startWidth = 0.2f, endWidth = 0.0f;  // world units
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;

    // Oldest first; the newest point is the last place the node was recorded.
    const std::vector<TrailPoint>& points() const { return points_; }

    void OnEnable() override;
    void LateUpdate(float dt) override;
    void ReportActivity(Activity& activity) const override;

private:
    std::vector<TrailPoint> points_;
    // Kept after its point has aged away, so a node at rest lets its trail run out instead of restarting it.
    Vec3 lastRecorded_;
    bool hasRecorded_ = false;
};

}  // namespace engine
