#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A reward on its way to the counter it feeds. It lives under its screen's container, so a screen left early takes
// the item and its landing with it: nothing lands on a screen that is gone.
class ItemMover : public engine::Component {
public:
    using CallBack = std::function<void(int increment)>;

    // The slowest an item ever goes: a braking leg creeps on instead of stopping or turning back.
    static constexpr float kMinSpeed = 0.01f;

    engine::Node* trans = nullptr;
    engine::Vec3 startPos;
    engine::Vec3 middlePos;
    engine::Vec3 endPos;
    engine::Vec3 currentTarget;
    float speed = 0;
    float acceleration = 0;
    int step = 0;           // 0: the scatter, 1: the way to the counter
    bool finished = true;   // an item never sent stays where it is

    float startSpeed = 0;
    float acceleration1 = 0;
    float acceleration2 = 0;
    float explosionRadius = 0;
    float startZOffset = 0;
    bool halfCircle = false;  // scatter only away from the target

    CallBack instanceCallBack;
    int increment = 0;

    void Awake() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

    void Init(engine::Vec3 startPosition, engine::Vec3 endPosition, CallBack callBack, int incrementByUnit);
    // Lands now, wherever the flight was; an item that has landed does nothing.
    void Land();
};

}  // namespace game
