#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/phrase.h"

namespace game {

inline constexpr float kSaveMessageHeight = 0;

// The one-line message every screen uses to say that an action was refused.
class MessageManager : public engine::SingleInstance<MessageManager> {
public:
    engine::RectTransform* parentRect = nullptr;
    engine::Text* messageTxt = nullptr;
    float messageDuration = 0;

    void Awake() override;
    void Start() override;

    // Replaces any message on show at once; the new one gets its own full second.
    void ShowMessage(const Message& message, float yPosition);
    bool IsShowing() const;

private:
    engine::Sequence HideAfterDelay();

    engine::Subscription saveProblems_;
};

}  // namespace game
