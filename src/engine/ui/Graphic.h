#pragma once

#include <cstdint>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Node.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Canvas;
class RectTransform;
class UiPainter;

// Something a canvas draws in its node's rectangle: an image or a label. It has a colour, a
// tint on top of it (what button transitions fade), and can take raycasts so that the pointer
// finds the widget it belongs to.
class Graphic : public Component, public ILayoutElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    // Multiplied with the colour; buttons fade it between their state colours.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform& GetRectTransform() const;
    // The canvas it draws in, or null outside any canvas.
    Canvas* GetCanvas() const;
    // Pixels per UI unit where it is drawn (the root canvas's scale factor).
    float PixelsPerUnit() const;
    bool Contains(Vector2 worldPoint) const;

    // `toScreen` maps the node's space to screen pixels; `alpha` comes from canvas groups.
    virtual void Draw(UiPainter& painter, const Affine2& toScreen, float alpha) const = 0;

protected:
    // Layout keeps a list of the node's layout components; it is told when this one comes or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;
    Color DrawColor(float alpha) const;
    void MarkLayoutDirty();

private:
    Color color = Color::White();
    Color tint = Color::White();
    mutable Ref<Canvas> canvas;
    mutable std::int64_t canvasFrame = -1;
    bool raycastTarget = true;
};

}  // namespace engine
