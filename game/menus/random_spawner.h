#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"

namespace game {

// Drops a shower of loose pawns from above its node: once when first active, and again at each press of its key.
// A press during a shower starts another beside it; both then fill the newest container. Its draws come from a
// generator of its own, so decoration never changes what the game's seeded draws give a level. With less motion
// no shower falls, and switching it on clears the one falling.
class RandomSpawner : public engine::Component {
public:
    std::vector<engine::Template> pawnTemplates;  // the first two are used
    int nbPawns = 0;
    engine::Key showerKey = engine::Key::S;
    engine::Random random;

    engine::Node* parent = nullptr;  // the container of the current shower

    void Start() override;
    void Update(float dt) override;

private:
    engine::Sequence Shower();
    void Clear();

    engine::Subscription settingChanged_;
};

}  // namespace game
