/*
 * Turns messages into label text in the scene's language. SetText renders a message and keeps it
 * on the label's node; RedrawTexts walks the tree from the root and renders the kept ones anew,
 * passing over labels that have none.
 */
#include "game/shared/shown_text.h"

#include "engine/core/node.h"
#include "game/shared/language.h"

namespace game {
namespace {

void Redraw(engine::Node& node, const Language& language) {
    if (auto* shown = node.GetComponent<ShownText>()) {
        if (auto* label = node.GetComponent<engine::Text>()) label->text = language.Render(shown->message);
    }
    for (const auto& child : node.children()) Redraw(*child, language);
}

}  // namespace

void SetText(engine::Text& label, Message message) {
    engine::Node& node = label.node();
    auto* shown = node.GetComponent<ShownText>();
    if (shown == nullptr) {
        // An empty label stays a plain one until it shows something.
        if (message.phrase.text == nullptr && message.verbatim.empty()) {
            label.text.clear();
            return;
        }
        shown = &node.AddComponent<ShownText>();
    }
    // Rendering comes before the move, which may empty message. A label that already has the
    // component stores an empty message too, so a redraw cannot bring its old words back.
    label.text = node.scene().GetSystem<Language>().Render(message);
    shown->message = std::move(message);
}

void RedrawTexts(engine::Scene& scene) {
    const Language& language = scene.GetSystem<Language>();
    Redraw(scene.root(), language);
}

// Negative values count as 0 and longer ones are not cut: -3 gives "00", 125 gives "125".
std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace game
