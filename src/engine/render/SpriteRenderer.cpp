/*
 * Draws a node's sprite either at its own size or nine-sliced to a chosen size, and reports the
 * world box around it. LocalBounds supplies the rectangle for both sliced drawing and WorldBounds,
 * so the two agree on size and pivot. Without a sprite nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (sprite == nullptr) return {};
    if (drawMode == DrawMode::Sliced) {
        const Vector2 pivot = sprite->Pivot();
        // The pivot is a fraction of the stretched size: size (4, 2) with pivot (0.5, 0) gives
        // {-2, 0, 4, 2}.
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return sprite->LocalBounds();
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (sprite == nullptr) return;
    const Affine2 toPixels = context.worldToPixels * GetNode().LocalToWorld();
    const Color tint = TintedColor();
    if (drawMode == DrawMode::Sliced) {
        // DrawSliced takes no flip flags, so a scale of -1 mirrors the quad about its pivot; on
        // the right of the product, it acts before the node's transform.
        const Affine2 flipped =
            (flipX || flipY)
                ? toPixels *
                      Affine2::FromTRS({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f})
                : toPixels;
        context.painter.DrawSliced(*sprite, flipped, LocalBounds(), tint);
    } else {
        context.painter.DrawSprite(*sprite, toPixels, tint, flipX, flipY);
    }
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect local = LocalBounds();
    const Affine2& matrix = GetNode().LocalToWorld();
    // Under rotation any corner can be the extreme, so all four are transformed: a unit square
    // turned 45 degrees needs a box about 1.41 wide.
    const Vector2 corners[4] = {
        matrix.TransformPoint(local.Min()), matrix.TransformPoint({local.XMax(), local.y}),
        matrix.TransformPoint(local.Max()), matrix.TransformPoint({local.x, local.YMax()})};
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::FromMinMax(min, max);
}

void SpriteRenderer::BindProperties(PropertyBinder& binder) {
    Renderable::BindProperties(binder);
    binder.SpriteRef("sprite", sprite);
    binder.Enum("drawMode", drawMode, {{"simple", DrawMode::Simple}, {"sliced", DrawMode::Sliced}});
    // Only sliced mode reads this size.
    binder.Value("size", size);
    binder.Value("flipX", flipX);
    binder.Value("flipY", flipY);
}

}  // namespace engine
