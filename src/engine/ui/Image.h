#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/PanelLook.h"

namespace engine {

class Sprite;

// Draws a sprite or a procedural panel in its node's rectangle: `Simple` stretches the sprite
// (or fits it, keeping its aspect), `Sliced` keeps the sprite's borders unscaled and stretches
// the middle, `Panel` draws a rounded rectangle with optional outline, lip and shadow in the
// image's colour (no sprite needed). Its preferred size is the sprite's own size.
class Image final : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Panel = 2 };
    // UI units per world unit of a sprite: at the usual 100 pixels per unit, one UI unit is one
    // pixel of the sprite.
    static constexpr float UnitsPerWorldUnit = 100;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);
    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    const PanelLook& Look() const { return look; }
    void SetLook(const PanelLook& value) { look = value; }
    // Resizes the rectangle to the sprite's own size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }

    void Draw(UiPainter& painter, const Affine2& toScreen, float alpha) const override;
    void BindProperties(PropertyBinder& binder) override;

private:
    void DrawPanel(UiPainter& painter, const Affine2& toScreen, const engine::Rect& rect,
                   float alpha) const;
    Vector2 SpriteSize() const;

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false;
    PanelLook look;
};

}  // namespace engine
