#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/text_cache.h"
#include "engine/ui/button.h"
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
// one line naming the texts. Given the game's text pictures, each text's lines must also fit its box, at its own
// size or made smaller as the painter makes them, no smaller than engine::kMinTextScale of it.
class LayoutCheck {
public:
    static std::vector<std::string> Faults(engine::Scene& scene, engine::TextCache* texts = nullptr) {
        LayoutCheck check(scene);
        for (const engine::Canvas* canvas : engine::CanvasesInDrawOrder(scene)) check.Walk(canvas->node(), {});
        return check.Judge(texts);
    }

    // No button shows cut by a plate drawn over it: each lies wholly under, or wholly clear of, every opaque picture
    // drawn after it but its own, unless one of them or a cover hides it whole. Each fault is one line naming the
    // button and the plate.
    static std::vector<std::string> CutButtons(engine::Scene& scene) {
        LayoutCheck check(scene);
        for (const engine::Canvas* canvas : engine::CanvasesInDrawOrder(scene)) check.Walk(canvas->node(), {});
        std::vector<std::string> faults;
        for (const Picture& button : check.pictures_) {
            if (!button.button) continue;
            const auto over = [&](const Picture& plate) { return plate.order > button.last && plate.opaque; };
            const bool hidden =
                std::any_of(check.blinds_.begin(), check.blinds_.end(),
                            [&](std::size_t blind) { return blind > button.order; }) ||
                std::any_of(check.pictures_.begin(), check.pictures_.end(),
                            [&](const Picture& plate) { return over(plate) && Inside(button.box, plate.box); });
            if (hidden) continue;
            for (const Picture& plate : check.pictures_) {
                if (over(plate) && Overlap(button.box, plate.box)) {
                    faults.push_back(Name(*button.node) + " shows cut by " + Name(*plate.node));
                }
            }
        }
        return faults;
    }

private:
    struct Picture {
        const engine::Node* node;
        engine::Rect box;   // as seen through its scroll view
        std::size_t order;
        std::size_t last;   // the order of its last descendant
        bool button;
        bool opaque;        // hides what lies under it, and is no screen-wide cover
    };
    struct Shown {
        const engine::Text* text;
        engine::Rect box;
        engine::Vec2 size;  // of its own box, unclipped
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
        const std::size_t picture = pictures_.size();
        const bool button = node.GetComponent<engine::Button>() != nullptr && rect != nullptr;
        const auto* image = node.GetComponent<engine::Image>();
        if (image != nullptr && !image->enabled) image = nullptr;
        bool opaque = false;
        if (image != nullptr) {
            const bool covers = image->color.a >= 0.3f && Inside(screen_, box);
            if (covers) covers_.push_back(order_);
            opaque = image->color.a * engine::EffectiveAlpha(node) >= 0.9f;
            if (covers && opaque) blinds_.push_back(order_);
            opaque = opaque && !covers;
            panel = &node;
        }
        if ((image != nullptr || button) && Overlap(box, view)) {
            pictures_.push_back({&node, Clip(box, view), order_, order_, button, opaque});
        }
        if (const auto* text = node.GetComponent<engine::Text>();
            text != nullptr && text->enabled && !text->text.empty() && Overlap(box, view)) {
            const engine::Rect panelBox = panel != nullptr && panel != &node
                                              ? panel->GetComponent<engine::RectTransform>()->DrawnRect()
                                              : screen_;
            shown_.push_back({text, Clip(box, view), {box.width, box.height}, panelBox,
                              panel != nullptr ? Name(*panel) : "the screen", order_});
        }
        ++order_;
        if (node.GetComponent<engine::ScrollRect>() != nullptr) view = Clip(box, view);
        for (const auto& child : node.children()) Walk(*child, view, panel);
        if (picture < pictures_.size()) {
            pictures_[picture].last = order_ - 1;
            // A button drawn by nothing of its own or under it is a touch catcher, seen by no one.
            if (image == nullptr && pictures_.size() == picture + 1) pictures_[picture].button = false;
        }
    }

    bool Covered(const Shown& s) const {
        for (const std::size_t cover : covers_) {
            if (cover > s.order) return true;
        }
        return false;
    }

    // The lines of the text fit its box, at a size of at least kMinTextScale of its own (canvas units as pixels).
    static bool Fits(const Shown& s, engine::TextCache& texts) {
        const engine::TextKey key{s.text->text, static_cast<int>(std::lround(s.text->fontSize)), s.text->bold,
                                  static_cast<int>(std::lround(s.size.x)), s.text->alignment};
        return engine::FitText(texts, key, static_cast<int>(std::lround(s.size.y + kSlack))).fits;
    }

    std::vector<std::string> Judge(engine::TextCache* texts) const {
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
            if (texts != nullptr && !Fits(a, *texts)) {
                faults.push_back("\"" + a.text->text + "\" (" + Name(a.text->node()) + ") does not fit its box");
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
    std::vector<Picture> pictures_;
    std::vector<std::size_t> covers_;
    std::vector<std::size_t> blinds_;  // screen-wide covers nothing shows through
    std::size_t order_ = 0;
};

}  // namespace testing_support
