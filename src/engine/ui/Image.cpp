/*
 * Draws one of three looks in the node's rectangle and reports the sprite's authored size as the
 * preferred size for layout. Draw picks the path: panels and images without a sprite go to
 * DrawPanel, sliced sprites with a border to the nine-part painter call, and the rest to a single
 * quad. All of them take their main colour from DrawColor, so the tint and the canvas group alpha
 * reach each look. BindProperties applies a theme style first and then the individual properties,
 * which lets a template override parts of a style.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Keeps the bare pointer, so the sprite has to outlive its use here. The preferred size comes from
// the sprite, hence the layout mark when it changes.
void Image::SetSprite(const Sprite* value) {
    if (sprite == value) return;
    sprite = value;
    MarkLayoutDirty();
}

Vector2 Image::SpriteSize() const {
    if (!sprite) return {0, 0};
    return sprite->AuthoredSize();
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size instead of collapsing to 0 by 0.
    if (!sprite) return;
    const Vector2 size = SpriteSize();
    GetRectTransform().SetSizeWithCurrentAnchors(0, size.x);
    GetRectTransform().SetSizeWithCurrentAnchors(1, size.y);
}

// A panel asks for 0 even when a sprite is set. That still counts as an opinion, unlike a negative
// value.
float Image::PreferredWidth() const { return type == Type::Panel ? 0 : SpriteSize().x; }

float Image::PreferredHeight() const { return type == Type::Panel ? 0 : SpriteSize().y; }

void Image::Draw(UiPainter& painter, const Affine2& toScreen, float alpha) const {
    const engine::Rect rect = GetRectTransform().LocalRect();
    // Empty rectangles stop here, which also keeps the aspect division further down away from a
    // zero height.
    if (rect.width <= 0 || rect.height <= 0 || painter.IsClippedAway(toScreen, rect)) return;
    if (type == Type::Panel || !sprite) {
        DrawPanel(painter, toScreen, rect, alpha);
        return;
    }
    const Color color = DrawColor(alpha);
    Painter& base = painter.Base();
    if (type == Type::Sliced && !sprite->GetBorder().IsEmpty()) {
        // One UI unit is one reference pixel: a sprite of 100 pixels per unit keeps its
        // border pixels as they are, a denser one shrinks them.
        const Affine2 scaled =
            toScreen * Affine2::FromTRS({0, 0}, 0, {UnitsPerWorldUnit, UnitsPerWorldUnit});
        // The rectangle shrinks by the same 100 that the matrix grows by, so it lands where it was
        // while borders are measured in world units. A 200 unit wide rectangle is passed as 2; a
        // 20 pixel border at 100 pixels per unit is 0.2 and comes out as 20 UI units, at 200
        // pixels per unit as 10.
        const float unit = 1.0f / UnitsPerWorldUnit;
        base.DrawSliced(*sprite, scaled,
                        {rect.x * unit, rect.y * unit, rect.width * unit, rect.height * unit},
                        color);
        return;
    }
    const Vector2 size = sprite->AuthoredSize();
    engine::Rect target = rect;
    // Shrinks one side to the sprite's aspect and shares the spare room out by the pivot. A
    // 200x100 sprite in a 300x100 rectangle has 3 > 2, so the width becomes 200 and a pivot of 0.5
    // moves it 50 to the right.
    if (preserveAspect && size.x > 0 && size.y > 0) {
        const float aspect = size.x / size.y;
        const Vector2 pivot = GetRectTransform().Pivot();
        if (rect.width / rect.height > aspect) {
            target.width = rect.height * aspect;
            target.x = rect.x + (rect.width - target.width) * pivot.x;
        } else {
            target.height = rect.width / aspect;
            target.y = rect.y + (rect.height - target.height) * pivot.y;
        }
    }
    base.DrawQuad(sprite->GetTexture(), sprite->Region(), toScreen, target, color);
}

// Paints from back to front: shadow, outline, lip, face. Each later shape covers the middle of the
// earlier ones, so the order decides what stays visible as a rim.
void Image::DrawPanel(UiPainter& painter, const Affine2& toScreen, const engine::Rect& rect,
                      float alpha) const {
    const Color fill = DrawColor(alpha);
    const Color tint = Tint();
    const bool hasLip = look.lipHeight > 0 && look.lipColor.a > 0;
    engine::Rect face = rect;
    // The face gives up its lower strip to the lip: with a height of 60 and a lip of 6 it is 54
    // high and starts 6 up.
    if (hasLip) {
        face.y += look.lipHeight;
        face.height -= look.lipHeight;
    }
    // An opaque face hides the middle of what lies under it: that is not filled.
    const bool hidesUnder = fill.A8() == 255;
    if (hidesUnder) painter.HideUnder(toScreen, face, look.radius);
    if (look.shadowColor.a > 0) {
        Color shadow = look.shadowColor;
        shadow.a *= alpha * GetColor().a;
        const engine::Rect shadowRect{rect.x + look.shadowOffset.x, rect.y + look.shadowOffset.y,
                                      rect.width, rect.height};
        painter.FillRounded(toScreen, shadowRect, look.radius, look.shadowSoftness, shadow);
    }
    // Grows the rectangle on each side and the radius by the same width, so the rim stays even
    // round the corners: 100x40 with width 2 gives 104x44.
    if (look.outlineWidth > 0 && look.outlineColor.a > 0) {
        Color outline = look.outlineColor * tint;
        outline.a *= alpha;
        const float w = look.outlineWidth;
        painter.FillRounded(toScreen,
                            {rect.x - w, rect.y - w, rect.width + 2 * w, rect.height + 2 * w},
                            look.radius + w, 0, outline);
    }
    if (hasLip) {
        Color lip = look.lipColor * tint;
        lip.a *= alpha * GetColor().a;
        painter.FillRounded(toScreen, rect, look.radius, 0, lip);
    }
    // Has to come before the face is filled, or the face would fall into the area hidden for the
    // layers under it.
    if (hidesUnder) painter.ShowAll();
    painter.FillRounded(toScreen, face, look.radius, 0, fill);
}

void Image::BindProperties(PropertyBinder& binder) {
    std::string style;
    binder.Value("style", style);
    if (!style.empty()) {
        try {
            if (const std::optional<UiTheme> theme = UiBinding::Theme(binder)) {
                // The lookup comes before the assignments, so a style that throws leaves type,
                // colour and look as they were.
                const UiTheme::PanelStyle panel = theme->Panel(style);
                type = Type::Panel;
                SetColor(panel.color);
                look = panel.look;
            }
        } catch (const std::invalid_argument& error) {
            binder.Problem(binder.Describe("style") + ": " + error.what());
        }
    }
    const Sprite* picture = nullptr;
    binder.SpriteRef("sprite", picture);
    if (picture) {
        sprite = picture;
        // A sprite given without a style turns the image into a plain picture; with a style it
        // stays a panel. An explicit "imageType" below overrides either.
        if (style.empty()) type = Type::Simple;
    }
    binder.Enum("imageType", type,
                {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Panel", Type::Panel}});
    binder.Value("preserveAspect", preserveAspect);
    Color color = GetColor();
    UiBinding::BindColor(binder, "color", color);
    SetColor(color);
    bool raycast = RaycastTarget();
    binder.Value("raycastTarget", raycast);
    SetRaycastTarget(raycast);
    if (binder.Has("radius")) {
        nlohmann::json radius;
        binder.Json("radius", radius);
        try {
            const std::optional<UiTheme> theme = UiBinding::Theme(binder);
            // With a theme the value is resolved by it; without one it must be a number, and
            // anything else throws and is reported, leaving the old radius.
            look.radius = theme ? theme->RadiusOf(radius) : radius.get<float>();
        } catch (const std::exception& error) {
            binder.Problem(binder.Describe("radius") + ": " + error.what());
        }
    }
    UiBinding::BindColor(binder, "outlineColor", look.outlineColor);
    binder.Value("outlineWidth", look.outlineWidth);
    UiBinding::BindColor(binder, "lipColor", look.lipColor);
    binder.Value("lipHeight", look.lipHeight);
    UiBinding::BindColor(binder, "shadowColor", look.shadowColor);
    binder.Value("shadowOffset", look.shadowOffset);
    binder.Value("shadowSoftness", look.shadowSoftness);
}

}  // namespace engine
