#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace game {

// One operation per game event, each a pulse or two of the named intensities.
class LocalHapticManager : public engine::SingleInstance<LocalHapticManager> {
public:
    // The gap between a flip's two pulses, longer on the first level where flips run slower.
    float flipWFSLong = 0;
    float flipWFSShort = 0;

    engine::Event<> propagated;

    void Awake() override { RegisterInstance(); }

    void Flip();
    void DoubleFlip();
    void BoosterSelectPawn();
    // Vibrates nothing; a chain step is heard.
    void Propagate() { propagated.Raise(); }
    void ButtonPressed();
    void PanelClosed();
    void Confettis();
    void Explosion();
    void Collect();
    void LevelCompletedBump();
    void FinalStamp();

private:
    engine::Sequence FlipPulses();
    engine::Sequence DoubleFlipPulses();
    float FlipGap() const;
};

}  // namespace game
