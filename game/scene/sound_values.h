/*
 * Holds the game's short sounds as compile-time tables of tones, one array per sound. A sound made
 * of several tones lists them as separate entries, and each array takes its length from its
 * entries, so a tone can be added without changing a count.
 */
#pragma once

#include <array>

#include "engine/audio/sound.h"

namespace game::scene {

using engine::Tone;
using engine::Waveform;

// Short and soft, so a chain of them never tires: each a few tens of milliseconds, each ending in silence.
inline constexpr Tone kTickTones[] = {{Waveform::Sine, 1760, 1900, 0, 0.05f, 0.18f, 0.003f, 0.035f}};
inline constexpr Tone kTapTones[] = {{Waveform::Triangle, 660, 620, 0, 0.06f, 0.22f, 0.003f, 0.04f}};
inline constexpr Tone kTockTones[] = {{Waveform::Sine, 420, 300, 0, 0.08f, 0.3f, 0.003f, 0.05f}};
// The two entries differ only in their fourth value, 0 and 0.12; keep the rest equal when changing
// one.
inline constexpr Tone kBuzzTones[] = {{Waveform::Triangle, 180, 170, 0, 0.09f, 0.25f, 0.004f, 0.03f},
                                      {Waveform::Triangle, 180, 170, 0.12f, 0.09f, 0.25f, 0.004f, 0.03f}};
inline constexpr Tone kBlastTones[] = {{Waveform::Noise, 0, 0, 0, 0.28f, 0.35f, 0.002f, 0.22f},
                                       {Waveform::Sine, 160, 50, 0, 0.3f, 0.4f, 0.004f, 0.2f}};
// The fourth value steps by 0.1 from entry to entry.
inline constexpr Tone kWinTones[] = {{Waveform::Sine, 523, 523, 0, 0.16f, 0.25f, 0.005f, 0.08f},
                                     {Waveform::Sine, 659, 659, 0.1f, 0.16f, 0.25f, 0.005f, 0.08f},
                                     {Waveform::Sine, 784, 784, 0.2f, 0.3f, 0.25f, 0.005f, 0.2f}};
inline constexpr Tone kWarningTones[] = {{Waveform::Triangle, 300, 300, 0, 0.12f, 0.25f, 0.004f, 0.05f}};
inline constexpr Tone kChainStepTones[] = {{Waveform::Sine, 880, 1175, 0, 0.05f, 0.15f, 0.003f, 0.03f}};

}  // namespace game::scene
