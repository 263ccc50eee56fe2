#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/portrait_scene.h"

namespace engine {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr Vec2 kCanvasCentre{540, 960};

// A rect of the given size whose centre sits `offset` from its parent's centre.
inline RectTransform& AddRect(Node& parent, std::string name, Vec2 offset, Vec2 size) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
}

// A scene with one canvas; buttons log their names when clicked.
struct UiWorld {
    testing_support::PortraitScene scene;
    Node& canvas = AddCanvas("Canvas", 0);
    std::vector<std::string> clicks;

    Node& AddCanvas(std::string name, int sortingOrder) {
        Node& node = scene.root().CreateChild(std::move(name));
        node.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return node;
    }

    Button& AddButton(Node& parent, std::string name, Vec2 offset, Vec2 size = {200, 100}) {
        Node& node = AddRect(parent, name, offset, size).node();
        auto& button = node.AddComponent<Button>();
        button.onClick = [this, name] { clicks.push_back(name); };
        return button;
    }

    void Tap(Vec2 at) {
        scene.input.Tap(at);
        scene.Frame(kFrame);
    }
};

}  // namespace engine
