#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (color == value) return;
    color = value;
    ColorChanged();
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetNode());
    if (!rect) rect = &GetNode().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool Graphic::Contains(Vector2 worldPoint) const { return GetRectTransform().ContainsWorldPoint(worldPoint); }

Color Graphic::DrawColor(float alpha) const {
    Color result = color * tint;
    result.a *= alpha;
    return result;
}

void Graphic::MarkLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

}  // namespace engine
