#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/menus/title_layout.h"
#include "game/menus/title_variants.h"

namespace game {

class Pawn;

// The home tab's title spelled in pawns, and its flip animations. It sits on the title's interface node; the
// pawns live in the world, under `lettersTrans`, which the node's world anchor places and shows. With less motion
// the title stands still, and switching it on sets the title back at rest.
class LettersAnim : public engine::SingleInstance<LettersAnim> {
public:
    std::vector<Pawn*> pawns;
    TitleGroups groups;
    std::array<TitleTiming, kTitleVariants> variantTimings{};
    float wFSRound = 0;
    engine::Node* lettersTrans = nullptr;

    void Awake() override;
    void Start() override;

    void Init();
    void StartAnim();
    // The variant on show, 0 when the title stands still.
    int playing() const { return playing_; }

private:
    engine::Sequence Play(TitleVariant variant);

    int playing_ = 0;
    engine::Subscription settingChanged_;
};

}  // namespace game
