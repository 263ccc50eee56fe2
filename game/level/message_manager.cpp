/*
 * Shows one timed message at a time in a box that starts hidden, including any message the profile
 * left pending while it loaded.
 */
#include "game/level/message_manager.h"

#include "engine/core/node.h"
#include "game/profile/play_data_sp.h"

namespace game {

void MessageManager::Awake() { RegisterInstance(); }

void MessageManager::Start() {
    parentRect->node().SetActive(false);
    // The profile loads before the message line exists; what went wrong there is shown now.
    if (PlayDataSP::instance && !PlayDataSP::instance->pendingMessage.empty()) {
        ShowMessage(PlayDataSP::instance->pendingMessage, kSaveMessageHeight);
        // Cleared once shown, so a later Start does not repeat it.
        PlayDataSP::instance->pendingMessage.clear();
    }
}

void MessageManager::ShowMessage(std::string_view message, float yPosition) {
    // Stops the hide timer of an earlier message, which would otherwise close this one too soon.
    StopAllSequences();
    engine::Node& box = parentRect->node();
    box.SetActive(false);
    parentRect->anchoredPosition = {0, yPosition};
    messageTxt->text = message;
    box.SetActive(true);
    StartSequence(HideAfterDelay());
}

bool MessageManager::IsShowing() const { return parentRect->node().activeSelf(); }

engine::Sequence MessageManager::HideAfterDelay() {
    co_await engine::Wait(kMessageDuration);
    parentRect->node().SetActive(false);
}

}  // namespace game
