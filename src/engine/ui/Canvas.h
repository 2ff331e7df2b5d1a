#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Node.h"

namespace engine {

class Graphic;
class UiPainter;

// A UI drawing layer. A root canvas (no canvas above it) covers the screen, scaled by its
// CanvasScaler, and is drawn above the world; a canvas inside another draws as part of it,
// unless it overrides sorting, in which case it is sorted on its own by its sorting order
// among all sorting canvases (a higher order draws above a lower one; equal orders keep
// hierarchy order). Windows use that to come on top of each other.
class Canvas final : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    Canvas* ParentCanvas() const;
    Canvas& RootCanvas();
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Root canvases and those that override sorting are drawn as layers of their own.
    bool SortsOnItsOwn() const { return overrideSorting || IsRootCanvas(); }
    // The order it draws at: its own when it sorts on its own, else that of the canvas it
    // draws in.
    int EffectiveSortingOrder() const;
    // Pixels per canvas unit, set on the root canvas from its scaler.
    float ScaleFactor() const;

    // Root canvas: covers a screen of the given pixel size, where `screenToWorld` maps screen
    // pixels (y down) to world units; lays out what changed.
    void FitScreen(Vector2 screenPixels, const Affine2& screenToWorld);
    // The canvas space rectangle of a screen pixel rectangle (y down), for safe areas.
    Rect ScreenRectToCanvas(const Rect& screenPixels) const;
    Vector2 ScreenPixels() const { return screenPixels; }
    // A screen point (pixels from the lower-left corner, as pointer events give them) in the
    // world space the root canvas was fitted to.
    Vector2 ScreenToWorld(Vector2 screenPosition) const;
    // Where a pointer event is, in world space, for a widget under some canvas.
    static Vector2 PointerWorldPosition(const Node& widget, const PointerEventData& data);

    // "sortingOrder", "overrideSorting".
    void BindProperties(PropertyBinder& binder) override;

    // Every enabled canvas under `root` that sorts on its own, in the order they draw: by
    // sorting order, equal orders in hierarchy order.
    static std::vector<Canvas*> InDrawOrder(const Node& root);

    // Draws this layer: its graphics in hierarchy order, leaving out canvases inside it that
    // sort on their own (they are drawn as layers of their own).
    void Draw(UiPainter& painter, const Affine2& worldToScreen) const;
    // Graphics under the world point that take raycasts, topmost last.
    void Raycast(Vector2 worldPoint, std::vector<Graphic*>& hits) const;

protected:
    // The node's rectangle keeps a list of its UI components; it is told when this one comes
    // or goes.
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    void DrawNode(const Node& node, UiPainter& painter, const Affine2& worldToScreen,
                  float alpha) const;
    void RaycastNode(const Node& node, Vector2 worldPoint, std::vector<Graphic*>& hits) const;

    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    Vector2 screenPixels;
    Affine2 screenToWorld = Affine2::Identity();
};

}  // namespace engine
