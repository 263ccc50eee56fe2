#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

// Below this the motion is under a sixth of a unit per frame: stop, so the game can sleep.
constexpr float kStopSpeed = 10;
// How fast the fling velocity follows the pointer's, per second.
constexpr float kVelocityFollow = 10;

// One axis of the view and the content: where each starts and how long it is.
struct Span {
    float viewMin, viewSize, contentMin, contentSize;
};

Span VerticalSpan(const Rect& view, const Rect& content) { return {view.y, view.height, content.y, content.height}; }
Span HorizontalSpan(const Rect& view, const Rect& content) { return {view.x, view.width, content.x, content.width}; }

// The shift that closes a gap; content that fits goes to its start, the high end when startHigh.
float ClampShift(const Span& s, bool startHigh) {
    const float viewMax = s.viewMin + s.viewSize;
    const float contentMax = s.contentMin + s.contentSize;
    if (s.contentSize <= s.viewSize) return startHigh ? viewMax - contentMax : s.viewMin - s.contentMin;
    if (s.contentMin > s.viewMin) return s.viewMin - s.contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

// 0 with the content's low end at the view's low end, 1 with its high end at the view's high end. Content that
// fits cannot move and answers where its start is.
float Normalized(const Span& s, float whenFitting) {
    const float travel = s.contentSize - s.viewSize;
    if (travel <= 0) return whenFitting;
    return (s.viewMin - s.contentMin) / travel;
}

float ShiftTo(const Span& s, float normalized) {
    const float travel = s.contentSize - s.viewSize;
    if (travel <= 0) return 0;
    return s.viewMin - Clamp01(normalized) * travel - s.contentMin;
}

// The scale that maps the content's anchored units to drawn ones.
Vec2 ContentParentScale(const RectTransform& content) {
    const Node* parent = content.node().parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect != nullptr ? parentRect->CanvasScale() : Vec2{1, 1};
}

}  // namespace

float ScrollRect::verticalNormalizedPosition() const {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return 1;
    return Normalized(VerticalSpan(view->CanvasRect(), content->CanvasRect()), 1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return;
    content->anchoredPosition.y += ShiftTo(VerticalSpan(view->CanvasRect(), content->CanvasRect()), value);
    velocity_.y = 0;
}

float ScrollRect::horizontalNormalizedPosition() const {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return 0;
    return Normalized(HorizontalSpan(view->CanvasRect(), content->CanvasRect()), 0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return;
    content->anchoredPosition.x += ShiftTo(HorizontalSpan(view->CanvasRect(), content->CanvasRect()), value);
    velocity_.x = 0;
}

void ScrollRect::ScrollIntoView(const Rect& drawn) {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return;
    const Rect v = view->DrawnRect();
    // Along one axis: the shift that brings [low, low + size] inside [viewLow, viewLow + viewSize], low end first.
    const auto into = [](float low, float size, float viewLow, float viewSize) {
        if (low + size > viewLow + viewSize) return viewLow + viewSize - (low + size);
        return low < viewLow ? viewLow - low : 0.0f;
    };
    const Vec2 scale = ContentParentScale(*content);
    const float dx = horizontal ? into(drawn.x, drawn.width, v.x, v.width) : 0;
    const float dy = vertical ? into(drawn.y, drawn.height, v.y, v.height) : 0;
    content->anchoredPosition = content->anchoredPosition +
                                Vec2{scale.x != 0 ? dx / scale.x : 0, scale.y != 0 ? dy / scale.y : 0};
    velocity_ = {};
    Clamp();
}

Vec2 ScrollRect::Clamp() {
    const auto* view = node().GetComponent<RectTransform>();
    if (content == nullptr || view == nullptr) return {};
    const Rect v = view->CanvasRect();
    const Rect c = content->CanvasRect();
    const Vec2 shift{horizontal ? ClampShift(HorizontalSpan(v, c), false) : 0,
                     vertical ? ClampShift(VerticalSpan(v, c), true) : 0};
    content->anchoredPosition = content->anchoredPosition + shift;
    return shift;
}

void ScrollRect::BeginDrag(Vec2 pointer) {
    dragging_ = true;
    lastPointer_ = pointer;
    velocity_ = {};
}

void ScrollRect::DragTo(Vec2 pointer, float dt) {
    if (content == nullptr) return;
    const Vec2 delta = pointer - lastPointer_;
    lastPointer_ = pointer;
    const Vec2 scale = ContentParentScale(*content);
    const Vec2 step{horizontal && scale.x != 0 ? delta.x / scale.x : 0,
                    vertical && scale.y != 0 ? delta.y / scale.y : 0};
    const Vec2 before = content->anchoredPosition;
    content->anchoredPosition = before + step;
    Clamp();
    if (dt > 0) {
        // Measured after the clamp, so pushing against an end leaves no fling into it.
        const Vec2 moved = content->anchoredPosition - before;
        const float follow = std::min(1.0f, dt * kVelocityFollow);
        velocity_ = velocity_ + (moved * (1 / dt) - velocity_) * follow;
    }
}

void ScrollRect::LateUpdate(float dt) {
    if (!dragging_ && (velocity_.x != 0 || velocity_.y != 0)) {
        if (content != nullptr) content->anchoredPosition = content->anchoredPosition + velocity_ * dt;
        velocity_ = velocity_ * std::pow(deceleration, dt);
        if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
        if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
    }
    const Vec2 shift = Clamp();
    if (shift.x != 0) velocity_.x = 0;
    if (shift.y != 0) velocity_.y = 0;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    if (auto* events = scene().FindSystem<UiEvents>()) events->Forget(*this);
}

void ScrollRect::ReportActivity(Activity& activity) const {
    if (enabled && !dragging_ && (velocity_.x != 0 || velocity_.y != 0)) activity.RequestFrame();
}

}  // namespace engine
