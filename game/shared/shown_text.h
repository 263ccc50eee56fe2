#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/shared/phrase.h"

namespace game {

// What a label shows, kept beside it so that a change of language draws it again.
class ShownText final : public engine::Component {
public:
    Message message;
};

// The label shows `message` in the scene's language, and shows it again in the new one when the language changes.
void SetText(engine::Text& label, Message message);

// Draws every label set through SetText again, in the scene's language as it is now.
void RedrawTexts(engine::Scene& scene);

// "07" from 7: a clock's minutes and seconds.
std::string TwoDigits(std::int64_t value);

}  // namespace game
