#include "game/board/face_symbols.h"

#include "game/profile/desktop_settings.h"

namespace game {

void FaceSymbols::Start() {
    Apply();
    if (DesktopSettings::instance == nullptr) return;
    changed_ = DesktopSettings::instance->changed.Subscribe([this](DeviceSetting setting) {
        if (setting == DeviceSetting::Symbols) Apply();
    });
}

void FaceSymbols::Apply() {
    const bool on = SymbolsOn();
    for (std::size_t i = 0; i < marks.size(); ++i) colorScheme->pawnMat[i]->mark = on ? marks[i] : nullptr;
}

}  // namespace game
