/*
 * Copies the symbols setting onto the shared face materials and the flat pictures, once at start
 * and again on each change of it; without DesktopSettings only the first pass runs.
 */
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
    for (const MarkedFace& face : faces) face.material->mark = on ? face.mark : nullptr;
    for (engine::Node* picture : pictures) picture->SetActive(on);
}

}  // namespace game
