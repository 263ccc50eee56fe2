#pragma once

#include <array>
#include <vector>

#include "engine/core/single_instance.h"
#include "game/menus/title_layout.h"
#include "game/menus/title_variants.h"

namespace game {

class Pawn;

// The home tab's title spelled in pawns, and its flip animations. It sits on the title's interface node, which
// marks where the title stands; the pawns live in the world, under `lettersTrans`, shown and hidden with it.
class LettersAnim : public engine::SingleInstance<LettersAnim> {
public:
    // Set in the scene.
    std::vector<Pawn*> pawns;
    TitleGroups groups;
    std::array<TitleTiming, kTitleVariants> variantTimings{};
    float wFSRound = 0;
    engine::Node* lettersTrans = nullptr;
    float lettersZ = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    void Init();
    void StartAnim();
    // The variant on show, 0 when the title stands still.
    int playing() const { return playing_; }

private:
    engine::Sequence Play(TitleVariant variant);
    void Place();

    int playing_ = 0;
};

}  // namespace game
