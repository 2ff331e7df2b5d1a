/*
 * Draws a label by asking the text cache for a texture of its text and placing that as a quad
 * around the node's origin. Draw picks the font's pixel size from the camera's scale and records
 * the texture's size in world units in `measured`. LocalBox, and through it the quad and
 * WorldBounds, is derived from that size.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

namespace {
constexpr float ReferencePixelsPerUnit = 100.0f;
}

void TextRenderer::SetOutline(int widthPixels, Color color) {
    outlineWidth = std::max(0, widthPixels);
    outlineColor = color;
}

// Left starts the box at x = 0 and Right ends it there; Top ends it at y = 0 and Bottom starts it
// there. A 2 x 1 text, centred and Top, gives {-1, -1, 2, 1}.
Rect TextRenderer::LocalBox() const {
    float x = 0;
    if (align == Align::Center) x = -measured.x * 0.5f;
    if (align == Align::Right) x = -measured.x;
    float y = -measured.y * 0.5f;
    if (verticalAlign == VerticalAlign::Top) y = -measured.y;
    if (verticalAlign == VerticalAlign::Bottom) y = 0;
    return {x, y, measured.x, measured.y};
}

void TextRenderer::Draw(DrawContext& context) {
    if (text.empty()) {
        // Clearing the size brings back the large bounds of WorldBounds, so text set later is
        // drawn and measured again.
        measured = {};
        return;
    }
    const float pixelScale = context.pixelsPerUnit / ReferencePixelsPerUnit;
    // At 50 pixels per unit a font size of 32 opens a 16 pixel font; the limit of 1 keeps a far
    // zoom from asking for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    Font& font = GetApp().GetResources().GetFont(fontFamily, pixelSize);
    TextTextureCache::Style style;
    style.wrapWidth =
        wrapWidth > 0 ? static_cast<int>(std::lround(wrapWidth * context.pixelsPerUnit)) : 0;
    style.align = align;
    if (outlineWidth > 0) {
        style.outlineWidth = std::max(1, static_cast<int>(std::lround(outlineWidth * pixelScale)));
        // Alpha stays out of the baked fill and is applied through the tint below, so fading a
        // label reuses its texture.
        style.fill = GetColor().WithAlpha(1);
        style.outline = outlineColor;
    }
    const Texture* texture = context.textCache.Get(font, text, style);
    if (texture == nullptr) return;
    const float unitsPerPixel = 1.0f / context.pixelsPerUnit;
    measured = {texture->Width() * unitsPerPixel, texture->Height() * unitsPerPixel};
    Color tint = TintedColor();
    // Both colours are already in the texture: white leaves them unchanged and just the alpha
    // acts.
    if (outlineWidth > 0) tint = Color::White().WithAlpha(tint.a);
    const Affine2 toPixels = context.worldToPixels * GetNode().LocalToWorld();
    context.painter.DrawQuad(*texture, {0, 0, texture->Width(), texture->Height()}, toPixels,
                             LocalBox(), tint);
}

Rect TextRenderer::WorldBounds() const {
    const Rect box = LocalBox();
    const Vector3 position = GetNode().Position();
    const Vector2 scale = GetNode().LossyScale();
    // Before the first drawing the size is unknown: a generous box keeps it from being culled.
    const float reach = measured.x > 0 ? 0 : 1000.0f;
    return {position.x + box.x * std::fabs(scale.x) - reach,
            position.y + box.y * std::fabs(scale.y) - reach,
            box.width * std::fabs(scale.x) + 2 * reach,
            box.height * std::fabs(scale.y) + 2 * reach};
}

void TextRenderer::BindProperties(PropertyBinder& binder) {
    Renderable::BindProperties(binder);
    binder.Value("text", text);
    binder.Value("font", fontFamily);
    binder.Value("fontSize", fontSize);
    binder.Enum("align", align,
                {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    binder.Enum("verticalAlign", verticalAlign,
                {{"top", VerticalAlign::Top},
                 {"middle", VerticalAlign::Middle},
                 {"bottom", VerticalAlign::Bottom}});
    binder.Value("wrapWidth", wrapWidth);
    binder.Value("outlineWidth", outlineWidth);
    binder.Value("outlineColor", outlineColor);
}

}  // namespace engine
