/*
 * Draws one cell from two inputs, the reel's speed and the cell's distance from the middle line.
 * Their setters clamp and store the value, and ApplyLook recomputes colour, scale and trails from
 * both. The sprite is set apart from this and goes to all three images, so the trails match the
 * symbol.
 */
#include "game/roulette/RouletteSlotControl.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// A trail lags this share of a cell behind (and ahead of) the symbol at top speed.
constexpr float TrailOffset = 0.26f;
// Reached at top speed; ApplyLook scales it with the speed, so slower trails are fainter.
constexpr float TrailAlpha = 0.45f;
// At top speed the symbol itself is stretched along the reel and a little see-through.
constexpr float SpeedStretch = 0.35f;
// Leaves the symbol an alpha of 0.75 at top speed.
constexpr float SpeedFade = 0.25f;
}  // namespace

void RouletteSlotControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("image", image);
    binder.Reference("trailUp", trailUp);
    binder.Reference("trailDown", trailDown);
}

void RouletteSlotControl::Awake() {
    rect = engine::RectTransform::Of(GetNode());
    ApplyLook();
}

void RouletteSlotControl::SetSprite(const engine::Sprite* sprite) {
    image->SetSprite(sprite);
    trailUp->SetSprite(sprite);
    trailDown->SetSprite(sprite);
}

const engine::Sprite* RouletteSlotControl::GetSprite() const { return image->GetSprite(); }

// The reel calls this every frame of a spin, so an unchanged value returns before any image is
// touched.
void RouletteSlotControl::SetSpeedEffectFactor(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (factor == speedFactor) return;
    speedFactor = factor;
    ApplyLook();
}

void RouletteSlotControl::SetDrumPosition(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (factor == edgeFactor) return;
    edgeFactor = factor;
    ApplyLook();
}

void RouletteSlotControl::ApplyLook() {
    // Squaring keeps the middle nearly flat. A neighbour one cell away has factor 2/3, so drum is
    // 0.44, shade 0.8 and height scale 0.87; at the edge they are 1, 0.55 and 0.7.
    const float drum = edgeFactor * edgeFactor;
    const float shade = 1 - 0.45f * drum;
    const float alpha = 1 - SpeedFade * speedFactor;
    image->SetColor({shade, shade, shade, alpha});
    image->GetNode().SetLocalScale(
        {1 - 0.08f * drum, (1 - 0.3f * drum) * (1 + SpeedStretch * speedFactor)});
    // Below this speed the trails are switched off and their colour and place left as they were;
    // the next blurred call sets both again.
    const bool blurred = speedFactor > 0.05f;
    trailUp->GetNode().SetActive(blurred);
    trailDown->GetNode().SetActive(blurred);
    if (!blurred) return;
    // The rect is null until Awake, and the trails then get no offset.
    const float height = rect != nullptr ? rect->Size().y : 0;
    const engine::Color trail{shade, shade, shade, TrailAlpha * speedFactor};
    trailUp->SetColor(trail);
    trailDown->SetColor(trail);
    // In a cell 100 high the trails sit 26 above and below at top speed, 13 at half speed.
    engine::RectTransform::Of(trailUp->GetNode())
        ->SetAnchoredPosition({0, height * TrailOffset * speedFactor});
    engine::RectTransform::Of(trailDown->GetNode())
        ->SetAnchoredPosition({0, -height * TrailOffset * speedFactor});
}

}  // namespace game
