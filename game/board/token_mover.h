#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Node;
class SpriteRenderer;
class Trail;
}  // namespace engine

namespace game {

// A goal token: flies from a blasted pawn to its goal counter in two legs, a short random detour and then the
// way to the counter, calls back on arrival and switches its node off a moment later, ready for another flight.
class TokenMover : public engine::Component {
public:
    using CallBack = std::function<void(int goalIndex, int increment)>;

    engine::Node* trans = nullptr;
    engine::SpriteRenderer* sR = nullptr;
    engine::SpriteRenderer* haloRenderer = nullptr;  // on the child "Halo"
    engine::Trail* trail = nullptr;                  // on the child "Trail"
    engine::SpriteRenderer* symbolRenderer = nullptr;  // on the child "Symbol": the stone's symbol, when shown

    engine::Vec3 startPosition;  // world; the board sets it before Init
    engine::Vec3 middlePosition;
    engine::Vec3 endPosition;
    engine::Vec3 currentTarget;

    float speed = 0;
    float startSpeed = 0;
    float acceleration1 = 0;
    float acceleration2 = 0;
    float acceleration = 0;
    int step = 0;          // 0: the detour, 1: the way to the counter
    bool finished = true;  // a token never sent stays where it is
    float mult = 0;        // size of the detour
    float switchOffDelay = 0;  // from arrival to the node going off

    std::array<std::string, 4> sprites;        // picture names by PawnColor
    std::array<engine::Color, 4> spriteColor;  // our pictures are white shapes: the stone's colour is a tint
    std::array<engine::Color, 4> haloColor;
    std::array<std::string, 4> symbolSprites;  // by PawnColor, the pictures of the faces' symbols
    std::array<engine::Color, 4> symbolColor;

    CallBack instanceCallBack;
    int increment = 0;
    int goalIndex = 0;

    void Awake() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

    // colorIndex: a PawnColor value, 0 to 3.
    void Init(int colorIndex, engine::Vec3 endPos, CallBack callBack, int goalInd, int incrementByUnit);

private:
    engine::Sequence SwitchOffLater();
    void ResetTrail();

    engine::SequenceId switchOff_ = 0;
};

}  // namespace game
