/*
 * Gives drawable components their rectangle, canvas, scale and final colour, and tells layout when
 * they come, go or need measuring again. GetCanvas keeps its result together with the frame number
 * it was found in, and PixelsPerUnit reads through that cache.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color value) { color = value; }

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetNode());
    // Even this const getter may change the node: a missing RectTransform is added, so that
    // callers get a reference.
    if (!rect) rect = &GetNode().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    // Looked up at most once a frame: layout and drawing ask for it many times.
    const std::int64_t frame = GetScene().GetTime().FrameCount();
    // A null result is not reused: outside any canvas each call searches again.
    if (frame != canvasFrame || !canvas) {
        canvas = GetNode().GetComponentInParent<Canvas>();
        canvasFrame = frame;
    }
    return canvas.Get();
}

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool Graphic::Contains(Vector2 worldPoint) const {
    return GetRectTransform().ContainsWorldPoint(worldPoint);
}

Color Graphic::DrawColor(float alpha) const {
    Color result = color * tint;
    result.a *= alpha;
    return result;
}

void Graphic::MarkLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

void Graphic::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void Graphic::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
