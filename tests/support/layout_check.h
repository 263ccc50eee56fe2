#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace testing_support {

// The layout rule of a screen, read from the scene's boxes as drawn: every text shown lies inside the picture it
// stands on (its nearest ancestor with an image, else the screen), and no two texts shown overlap. A text scrolled
// out of its view or hidden under a later full-screen cover (a panel's dim, the fade) is not shown. Each fault is
// one line naming the texts.
class LayoutCheck {
public:
    static std::vector<std::string> Faults(engine::Scene& scene) {
        LayoutCheck check(scene);
        for (const engine::Canvas* canvas : engine::CanvasesInDrawOrder(scene)) check.Walk(canvas->node(), {});
        return check.Judge();
    }

private:
    struct Shown {
        const engine::Text* text;
        engine::Rect box;
        engine::Rect panel;
        std::string panelName;
        std::size_t order;
    };

    explicit LayoutCheck(engine::Scene& scene) : screen_{0, 0, scene.screenSize.x, scene.screenSize.y} {}

    static constexpr float kSlack = 1;  // canvas units of rounding

    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
               b.y + kSlack < a.y + a.height;
    }
    static engine::Rect Clip(const engine::Rect& a, const engine::Rect& b) {
        const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
        return {x, y, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - x),
                std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - y)};
    }
    static std::string Name(const engine::Node& node) {
        return node.parent() != nullptr ? Name(*node.parent()) + "/" + node.name : node.name;
    }

    // `view` is the scroll view the node stands in, or the screen.
    void Walk(const engine::Node& node, engine::Rect view, const engine::Node* panel = nullptr) {
        if (!node.activeInHierarchy() || engine::EffectiveAlpha(node) <= 0) return;
        const auto* rect = node.GetComponent<engine::RectTransform>();
        if (view.width == 0 && view.height == 0) view = screen_;
        const engine::Rect box = rect != nullptr ? rect->DrawnRect() : screen_;
        if (const auto* image = node.GetComponent<engine::Image>(); image != nullptr && image->enabled) {
            const bool covers = image->color.a >= 0.3f && Inside(screen_, box);
            if (covers) covers_.push_back(order_);
            panel = &node;
        }
        if (const auto* text = node.GetComponent<engine::Text>();
            text != nullptr && text->enabled && !text->text.empty() && Overlap(box, view)) {
            const engine::Rect panelBox = panel != nullptr && panel != &node
                                              ? panel->GetComponent<engine::RectTransform>()->DrawnRect()
                                              : screen_;
            shown_.push_back({text, Clip(box, view), panelBox, panel != nullptr ? Name(*panel) : "the screen",
                              order_});
        }
        ++order_;
        if (node.GetComponent<engine::ScrollRect>() != nullptr) view = Clip(box, view);
        for (const auto& child : node.children()) Walk(*child, view, panel);
    }

    bool Covered(const Shown& s) const {
        for (const std::size_t cover : covers_) {
            if (cover > s.order) return true;
        }
        return false;
    }

    std::vector<std::string> Judge() const {
        std::vector<std::string> faults;
        std::vector<const Shown*> open;
        for (const Shown& s : shown_) {
            if (!Covered(s)) open.push_back(&s);
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            const Shown& a = *open[i];
            if (!Inside(a.box, a.panel)) {
                faults.push_back("\"" + a.text->text + "\" (" + Name(a.text->node()) + ") leaves " + a.panelName);
            }
            for (std::size_t j = i + 1; j < open.size(); ++j) {
                const Shown& b = *open[j];
                if (Overlap(a.box, b.box)) {
                    faults.push_back("\"" + a.text->text + "\" (" + Name(a.text->node()) + ") overlaps \"" +
                                     b.text->text + "\" (" + Name(b.text->node()) + ")");
                }
            }
        }
        return faults;
    }

    engine::Rect screen_;
    std::vector<Shown> shown_;
    std::vector<std::size_t> covers_;
    std::size_t order_ = 0;
};

}  // namespace testing_support
