/*
 * Shows one message at a time at the height asked for and hides it after messageDuration. From
 * Start on it also shows the profile's save problems, including one raised before it was
 * listening.
 */
#include "game/interface/message_manager.h"

#include <string>

#include "engine/core/node.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {

void MessageManager::Awake() { RegisterInstance(); }

void MessageManager::Start() {
    parentRect->node().SetActive(false);
    PlayDataSP* profile = PlayDataSP::instance;
    // Without a profile there are no save problems to hear, but ShowMessage still works for other
    // callers.
    if (!profile) return;
    saveProblems_ = profile->saveProblem.Subscribe([this](Phrase problem) { ShowMessage(problem, kSaveMessageHeight); });
    // The profile loads before the message line exists; what went wrong there is shown now.
    if (const Phrase missed = profile->TakeUnheardProblem(); missed.text != nullptr) {
        ShowMessage(missed, kSaveMessageHeight);
    }
}

void MessageManager::ShowMessage(const Message& message, float yPosition) {
    // The previous message's pending hide is cancelled first, or it would take the new message
    // down early.
    StopAllSequences();
    engine::Node& box = parentRect->node();
    box.SetActive(false);
    parentRect->anchoredPosition = {0, yPosition};
    SetText(*messageTxt, message);
    box.SetActive(true);
    StartSequence(HideAfterDelay());
}

bool MessageManager::IsShowing() const { return parentRect->node().activeSelf(); }

engine::Sequence MessageManager::HideAfterDelay() {
    co_await engine::Wait(messageDuration);
    parentRect->node().SetActive(false);
}

}  // namespace game
