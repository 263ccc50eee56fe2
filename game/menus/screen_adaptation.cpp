/*
 * Turns the screen's height over width into positions for the camera, board and flip chain,
 * applied at the start and again only when the size changes.
 */
#include "game/menus/screen_adaptation.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/board/board_manager.h"

namespace game {
namespace {

// The two phones the layout numbers were tuned on, as height over width: 1920 / 1080 rounded, and 2376 / 1080.
constexpr float kWideRatio = 1.78f;
constexpr float kTallRatio = 2.2f;

}  // namespace

float AspectValue(ShapeValue value, float r) {
    if (r <= kWideRatio) return value.wide;
    // With wide 10 and tall 20, a ratio of 1.99 gives f = 0.5 and 15; a ratio of 2.62 gives f = 2
    // and 30.
    const float f = (r - kWideRatio) / (kTallRatio - kWideRatio);
    return value.wide + f * (value.tall - value.wide);
}

void AspectRatioManager::Start() { Update(0); }

void AspectRatioManager::Update(float) {
    const engine::Vec2 size = scene().screenSize;
    // A width of 0 would divide by zero below.
    if (size == applied_ || size.x <= 0) return;
    applied_ = size;
    Apply(size.y / size.x);
}

void AspectRatioManager::Apply(float r) {
    cameraTrans->localPosition.z = AspectValue(camZ, r);
    if (BoardManager* board = BoardManager::instance) board->globalYOffset = AspectValue(boardOffsetY, r);
    flipChainTransform->GetComponent<engine::RectTransform>()->anchoredPosition.y = AspectValue(flipChainY, r);
}

}  // namespace game
