/*
 * On an aspect change, works out how many pixels the screen's height exceeds the designed ratio
 * and sizes the bar's rectangle to that, converted to canvas units.
 */
#include "game/layout/TopBlackLineControl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace game {

int TopBlackLineControl::LineHeightPixels(double aspect, int screenWidth) {
    // Guards the division below against a zero aspect.
    if (aspect <= 0) return 0;
    // At 1080 by 2400 the aspect is 0.45, so (2.2222 - 1.777) * 1080 gives about 480.8, cut to
    // 480.
    const double extra = (1.0 / aspect - TallestDesignedRatio) * screenWidth;
    // Cutting the fraction keeps a plain 1080 by 1920 screen free of a bar, as its 0.84 pixels
    // become 0. Wider screens give a negative value, raised to 0.
    return std::max(0, static_cast<int>(std::trunc(extra)));
}

void TopBlackLineControl::AspectUpdated(double aspect) {
    engine::RectTransform* rect = GetNode().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Vector2 screen = GetScene().ScreenSize();
    const float pixels = static_cast<float>(LineHeightPixels(aspect, static_cast<int>(screen.x)));
    // The rectangle is in canvas units; the canvas scaler says how many pixels one unit is.
    const engine::CanvasScaler* scaler = GetNode().GetComponentInParent<engine::CanvasScaler>();
    const float scale = scaler != nullptr ? scaler->ScaleFactorFor(screen) : 1.0f;
    // 480 pixels at a scale of 1.5 make 320 units. A scale of 0 or less can't be divided by, so
    // the pixel count is used as it is.
    rect->SetSizeWithCurrentAnchors(1, scale > 0 ? pixels / scale : pixels);
}

}  // namespace game
