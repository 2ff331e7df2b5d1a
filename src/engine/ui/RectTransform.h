#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectAxisMath.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class RectMask;

// The rectangle of a UI node inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (a fraction of its own size), the anchored position of the pivot and the size delta,
// as game UI toolkits describe it. It places its node (the node's local position is the pivot's
// place in the parent's space) and gives the node's size; rotation and scale stay the node's.
// Positions grow right and upwards.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Bottom, Top };
    // The standard presets: where the anchors go (and, when asked, the pivot).
    enum class Preset {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
        TopStretch,
        MiddleStretch,
        BottomStretch,
        StretchLeft,
        StretchCenter,
        StretchRight,
        StretchAll,
    };

    Vector2 AnchorMin() const { return {x.anchorMin, y.anchorMin}; }
    Vector2 AnchorMax() const { return {x.anchorMax, y.anchorMax}; }
    Vector2 Pivot() const { return {x.pivot, y.pivot}; }
    Vector2 AnchoredPosition() const { return {x.anchoredPosition, y.anchoredPosition}; }
    Vector2 SizeDelta() const { return {x.sizeDelta, y.sizeDelta}; }
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // One axis at a time (0 = x, 1 = y), as layout groups set them.
    void SetAnchoredPosition(int axis, float value);
    void SetSizeDelta(int axis, float value);
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretch presets leave zero offsets; point presets keep the current size.
    void SetPreset(Preset preset, bool setPivot = false);

    // The size the rectangle has now, and the rectangle in the node's own space (pivot at 0,0).
    Vector2 Size() const;
    Rect LocalRect() const;
    // The rectangle's corners in world space (bottom-left, top-left, top-right, bottom-right).
    void WorldCorners(Vector2 corners[4]) const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    // Rectangle nodes without a rectangle parent (a canvas root) use this as their parent's rect.
    void SetRootParentRect(Rect rect);
    RectTransform* ParentRect() const;
    // Puts the node where the anchors say, and then its rectangle children.
    void Apply();
    void ApplyTree();

    static RectTransform* Of(const Node& node) {
        if (RectTransform* attached = node.AttachedRectTransform()) return attached;
        return node.GetComponent<RectTransform>();
    }

    // The enabled layout elements and controllers on this node, kept until one of the UI
    // components is enabled, disabled, added or removed (they say so through
    // LayoutComponentsChanged).
    const std::vector<ILayoutElement*>& LayoutElements() const;
    const std::vector<ILayoutController*>& LayoutControllers() const;
    // The enabled LayoutElement of the node, or null.
    const LayoutElement* ElementOverride() const;
    // The node's enabled graphics, canvas, canvas group and mask, for drawing and raycasts.
    const std::vector<Graphic*>& Graphics() const;
    Canvas* CanvasOnNode() const;
    CanvasGroup* GroupOnNode() const;
    RectMask* MaskOnNode() const;
    void LayoutComponentsChanged() { layoutComponentsKnown = false; }
    static void LayoutComponentsChanged(const Node& node) {
        if (RectTransform* rect = Of(node)) rect->LayoutComponentsChanged();
    }

    // "preset" (a Preset name, which also sets the pivot unless "pivot" is given), "anchorMin",
    // "anchorMax", "pivot", "anchoredPosition", "sizeDelta", then "offsetMin" and "offsetMax".
    void BindProperties(PropertyBinder& binder) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void AttachToSystems() override;
    void DetachFromSystems() override;

private:
    friend class LayoutRebuilder;

    Rect ParentLocalRect() const;
    void Changed();

    RectAxisMath::Axis x;
    RectAxisMath::Axis y;
    Rect rootParentRect;
    Vector2 appliedSize{-1, -1};  // the size when last placed, to notice resizes
    void ScanLayoutComponents() const;

    mutable std::vector<ILayoutElement*> layoutElements;
    mutable std::vector<ILayoutController*> layoutControllers;
    mutable const LayoutElement* elementOverride = nullptr;
    mutable std::vector<Graphic*> graphics;
    mutable Canvas* canvas = nullptr;
    mutable CanvasGroup* group = nullptr;
    mutable RectMask* mask = nullptr;
    mutable bool layoutComponentsKnown = false;
    bool layoutMarked = false;       // a layout root waiting for its rebuild
    bool layoutBelowMarked = false;  // some root below waits
    // Incremental layout inside one layout root (see LayoutRebuilder).
    bool layoutDirty = false;       // its layout inputs changed: measured and laid out anew
    bool layoutOnPath = false;      // it or something below it in its root takes part
    bool layoutPending = false;     // its controllers run in this axis' pass
    bool layoutRebuilding = false;  // a root being rebuilt: marks reaching it are dropped
    std::uint8_t layoutQueued = 0;  // how much of it is placed at the end of the rebuild
};

}  // namespace engine
