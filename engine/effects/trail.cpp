/*
 * Records a node's path as aging points: each late update ages them, drops the expired ones and
 * may add the current position.
 */
#include "engine/effects/trail.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

void Trail::OnEnable() {
    points_.clear();
    hasRecorded_ = false;
}

void Trail::LateUpdate(float dt) {
    for (TrailPoint& p : points_) p.age += dt;
    // Oldest first, so the expired points are a prefix.
    const auto expired = [this](const TrailPoint& p) { return p.age > time; };
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));

    const Vec3 here = node().WorldPosition();
    // Measured from the last recorded place, so slow movement adds up over several frames until it
    // reaches the minimum distance.
    if (hasRecorded_ && Length(here - lastRecorded_) < minVertexDistance) return;
    points_.push_back({here, 0.0f});
    lastRecorded_ = here;
    hasRecorded_ = true;
}

void Trail::ReportActivity(Activity& activity) const {
    if (!points_.empty()) activity.RequestFrame();
}

}  // namespace engine
