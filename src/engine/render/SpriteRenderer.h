#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderable.h"

namespace engine {

class Sprite;

// Draws a sprite on its node: at the sprite's own size, or, sliced, stretched to `size` (world
// units) by its nine-slice border. Optional mirroring on either axis.
class SpriteRenderer final : public Renderable {
public:
    enum class DrawMode { Simple, Sliced };

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite) { sprite = newSprite; }
    DrawMode GetDrawMode() const { return drawMode; }
    void SetDrawMode(DrawMode mode) { drawMode = mode; }
    // Drawn size in world units when sliced.
    Vector2 Size() const { return size; }
    void SetSize(Vector2 newSize) { size = newSize; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool flip) { flipX = flip; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool flip) { flipY = flip; }

    // The drawn rectangle around the node's origin, in its local units.
    Rect LocalBounds() const;
    void Draw(DrawContext& context) override;
    Rect WorldBounds() const override;

    void BindProperties(PropertyBinder& binder) override;

private:
    const Sprite* sprite = nullptr;
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
