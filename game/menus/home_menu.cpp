/*
 * Runs the home tab from its opening to the start of a level. Init copies the star counts and
 * level into the tab, banks the new stars, draws everything and starts a sequence that flies the
 * stars to the bonus button; each landing raises the tab's own count and may activate that button.
 * The play and bonus buttons check whether a level may start, then fade out and wait. Both ways
 * out, and the dismissal of a tip, end in LeaveFor, which closes the menu and raises the event for
 * the flow. ResetBin must have run before stars fly, as they are created in its container.
 */
#include "game/menus/home_menu.h"

#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/board/ui_world_point.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/item_mover.h"
#include "game/interface/message_manager.h"
#include "game/level/level_manager.h"
#include "game/menus/fade_manager.h"
#include "game/menus/letters_anim.h"
#include "game/menus/main_ui.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"
#include "game/shared/level_title.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

Message BonusProgress(std::int32_t stars) {
    // TRANSLATORS: the yellow stars gathered towards a bonus level, as in "12/50".
    return Message(TrIn("bonus progress", "{stars}/{price}")).With("stars", stars).With("price", kBonusLevelPrice);
}

}  // namespace

// An instance that fails to register takes no subscription, so it does not answer the dismissal of
// a tip. The fade manager has to be registered by now, or the tab is not told of dismissals.
void HomeMenu::Awake() {
    if (!RegisterInstance()) return;
    if (FadeManager* fade = FadeManager::instance) {
        tipsDismissed_ = fade->tipsDismissed.Subscribe([this] { PostTipsAction(); });
    }
}

// The star counts are copied before the new stars are credited: the delivery needs the old total
// and the new stars apart, and the profile no longer keeps them so afterwards.
void HomeMenu::Init() {
    buttonAlreadyPressed = false;
    const PlayerData& profile = PlayDataSP::instance->data();
    yellowStars = profile.yellowStars;
    newYellowStars = profile.newYellowStars;
    // Set before the button is first drawn: a button that is active as the tab opens does not
    // bump, only one that becomes active while stars land.
    bonusAlreadyBumped = yellowStars >= kBonusLevelPrice;
    level = profile.level;
    // Banked at once: leaving the tab mid-delivery loses nothing, the next showing has the whole total.
    PlayDataSP::instance->CreditNewYellowStars();
    SetText(*levelText, LevelTitle(level));
    UpdateBonusButton();
    SetText(*yellowStarCounterCount, Message::Number(newYellowStars));
    yellowStarCounterAnim->Play("yellowstarcounter_goout", 0, 1);  // gone until stars come
    const DifficultyLevel difficulty = LevelManager::instance->difficulty;
    hardGO->SetActive(difficulty == DifficultyLevel::Hard);
    superHardGO->SetActive(difficulty == DifficultyLevel::SuperHard);
    if (LettersAnim* title = LettersAnim::instance) title->Init();
    StartSequence(AnimateMenu());
}

// The sequences stop before the container goes, since the star delivery creates its items in it.
// Destroying the container takes the stars still in flight with it, and their landings no longer
// count on the tab; the profile already has them.
void HomeMenu::ResetBin() {
    StopAllSequences();
    if (binTrans != nullptr) binTrans->Destroy();
    binTrans = &binParent->CreateChild("Home_bin");
    binTrans->layer = binParent->layer;
}

// Reads the profile and not the tab's own fields, so the answer holds while another tab is open
// and before Init has run.
bool HomeMenu::CheckMenuWarning() const {
    const PlayerData& profile = PlayDataSP::instance->data();
    return profile.newYellowStars > 0 || profile.newLevel;
}

// The title comes alive once the stars are home.
engine::Sequence HomeMenu::AnimateMenu() {
    co_await engine::Wait(menuAnimationDelay);
    if (newYellowStars > 0) co_await DeliverYellowStars();
    if (LettersAnim* title = LettersAnim::instance) title->StartAnim();
}

engine::Sequence HomeMenu::DeliverYellowStars() {
    yellowStarCounterAnim->Play("yellowstarcounter_comein");
    co_await engine::Wait(counterMoveDuration);
    const engine::Vec3 from = UiWorldPoint(*yellowStarCounterTrans, itemZ);
    const engine::Vec3 to = UiWorldPoint(*bonusStarTrans, itemZ);
    // Stars leave at fixed intervals without waiting for the one before to land. The counter shows
    // what is left to send: with 3 new stars it reads 2, 1 and 0 as they leave.
    for (std::int32_t i = 0; i < newYellowStars; ++i) {
        engine::Node& star = scene().Instantiate(itemYellowStar, *binTrans);
        star.GetComponent<ItemMover>()->Init(from, to, [this](int increment) { YellowStarAcquired(increment); }, 1);
        SetText(*yellowStarCounterCount, Message::Number(newYellowStars - i - 1));
        co_await engine::Wait(timeBetweenYellowStars);
    }
    co_await engine::Wait(counterLingerTime);  // at "0", set by the last star
    yellowStarCounterAnim->Play("yellowstarcounter_goout");
    co_await engine::Wait(counterMoveDuration);
}

void HomeMenu::YellowStarAcquired(int increment) {
    yellowStars += increment;
    HapticManager::instance->Soft();
    PlayBump(*bonusStarAnim, "bonusstar_bump");
    UpdateBonusButton();
}

// Works from the tab's lagging count, so the button turns active when the star that completes the
// price lands, not when the stars are banked. The flag keeps later stars from bumping it again.
void HomeMenu::UpdateBonusButton() {
    const bool active = yellowStars >= kBonusLevelPrice;
    bonusButtonInactive->SetActive(!active);
    bonusButtonActive->SetActive(active);
    if (active && !bonusAlreadyBumped) {
        bonusAlreadyBumped = true;
        AnimationManager::instance->ElementBump(*bonusButtonActiveRect);
    }
    SetText(*bonusStarCount, BonusProgress(yellowStars));
}

// The pressed flag is set only once every check has passed, so a refused press leaves both buttons
// usable. After that it blocks them both until the next Init.
void HomeMenu::PlayButton() {
    if (buttonAlreadyPressed) return;
    HapticManager::instance->Light();
    AnimationManager::instance->ButtonBump(*playButtonRect);
    // A level whose record did not load could never be won: it is not started, and costs nothing.
    if (!LevelManager::instance->dataProblem.empty()) {
        MessageManager::instance->ShowMessage(kUnplayableLevelMessage, messageHeight);
        return;
    }
    const PlayerData& profile = PlayDataSP::instance->data();
    // Infinite lives count even with none in store: 0 lives with the period on starts the level, 0
    // lives without it opens the panel.
    if (profile.lives <= 0 && !profile.infiniteLifeOn) {
        MainUI::instance->ShowMoreLivesPanel();
        return;
    }
    buttonAlreadyPressed = true;
    StartSequence(WaitAndPlay());
}

engine::Sequence HomeMenu::WaitAndPlay() {
    // With a tip the sequence ends here and the level start hangs on the tap: the fade manager
    // raises tipsDismissed, which leads to PostTipsAction and the same LeaveFor.
    if (FadeManager::instance->HasTip(PlayDataSP::instance->data().level)) {
        FadeManager::instance->ShowTips();
        co_return;
    }
    FadeManager::instance->FadeInOut();
    co_await engine::Wait(levelStartDelay);
    LeaveFor(playRequested);
}

void HomeMenu::BonusButton() {
    if (buttonAlreadyPressed) return;
    HapticManager::instance->Light();
    AnimationManager& bumps = *AnimationManager::instance;
    bumps.ButtonBump(*bonusButtonSharedRect);
    // Compares the count on show, so while stars are flying a press can still be refused although
    // the banked total is enough.
    if (yellowStars < kBonusLevelPrice) {
        bumps.ButtonBump(*bonusButtonInactiveRect);
        MessageManager::instance->ShowMessage(Tr("Get more yellow stars!"), messageHeight);
        return;
    }
    bumps.ButtonBump(*bonusButtonActiveRect);
    buttonAlreadyPressed = true;
    StartSequence(WaitAndBonus());
}

engine::Sequence HomeMenu::WaitAndBonus() {
    FadeManager::instance->FadeInOut();
    co_await engine::Wait(levelStartDelay);
    LeaveFor(bonusRequested);
}

void HomeMenu::PostTipsAction() { LeaveFor(playRequested); }

// ResetBin comes last because it stops this component's sequences, and after a timed fade the
// caller is one of them.
void HomeMenu::LeaveFor(const engine::Event<>& request) {
    MainUI::instance->ExitMainMenu();
    request.Raise();
    ResetBin();
}

}  // namespace game
