/*
 * Shows one message at a time and hides it after messageDuration. Start also listens to the
 * profile's save problems and shows them on the same line.
 */
#include "game/interface/message_manager.h"

#include <string>

#include "engine/core/node.h"
#include "game/profile/play_data_sp.h"

namespace game {

void MessageManager::Awake() { RegisterInstance(); }

void MessageManager::Start() {
    parentRect->node().SetActive(false);
    PlayDataSP* profile = PlayDataSP::instance;
    // Without a profile the line still serves ShowMessage but reports no save problems.
    if (!profile) return;
    saveProblems_ = profile->saveProblem.Subscribe([this](std::string_view problem) {
        ShowMessage(problem, kSaveMessageHeight);
    });
    // The profile loads before the message line exists; what went wrong there is shown now.
    if (const std::string missed = profile->TakeUnheardProblem(); !missed.empty()) {
        ShowMessage(missed, kSaveMessageHeight);
    }
}

void MessageManager::ShowMessage(std::string_view message, float yPosition) {
    // Ends the hide timer of the message before; left running, it would cut the new message short.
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
    co_await engine::Wait(messageDuration);
    parentRect->node().SetActive(false);
}

}  // namespace game
