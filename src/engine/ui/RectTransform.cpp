/*
 * Keeps a UI rectangle as two axes of anchors, pivot, position and size delta, and turns them into
 * the node's local position. Sizes are computed on demand from the parent chain, ending at
 * rootParentRect where no parent rectangle exists. Setters that can alter the size or the origin
 * go through Changed, which places the subtree and marks it for layout, while a plain move places
 * just this node. During a rebuild setters store their values and leave the placing to
 * LayoutRebuilder. The class also caches which components on its node matter to UI, and rescans
 * when that cache is stale.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

struct PresetAnchors {
    float minX, minY, maxX, maxY;
};

// Anchors are fractions of the parent with y growing upwards, so the top presets use y = 1. An
// axis stretches when its two anchors differ.
PresetAnchors AnchorsOf(RectTransform::Preset preset) {
    using P = RectTransform::Preset;
    switch (preset) {
        case P::TopLeft:
            return {0, 1, 0, 1};
        case P::TopCenter:
            return {0.5f, 1, 0.5f, 1};
        case P::TopRight:
            return {1, 1, 1, 1};
        case P::MiddleLeft:
            return {0, 0.5f, 0, 0.5f};
        case P::MiddleCenter:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case P::MiddleRight:
            return {1, 0.5f, 1, 0.5f};
        case P::BottomLeft:
            return {0, 0, 0, 0};
        case P::BottomCenter:
            return {0.5f, 0, 0.5f, 0};
        case P::BottomRight:
            return {1, 0, 1, 0};
        case P::TopStretch:
            return {0, 1, 1, 1};
        case P::MiddleStretch:
            return {0, 0.5f, 1, 0.5f};
        case P::BottomStretch:
            return {0, 0, 1, 0};
        case P::StretchLeft:
            return {0, 0, 0, 1};
        case P::StretchCenter:
            return {0.5f, 0, 0.5f, 1};
        case P::StretchRight:
            return {1, 0, 1, 1};
        case P::StretchAll:
            return {0, 0, 1, 1};
    }
    return {0.5f, 0.5f, 0.5f, 0.5f};
}

}  // namespace

// Reads the preset first, then the explicit keys, then the edge offsets, so later keys refine
// earlier ones. It writes the fields without placing the node; Awake does that through Apply.
void RectTransform::BindProperties(PropertyBinder& binder) {
    Preset preset = Preset::MiddleCenter;
    const bool hasPreset = binder.Has("preset");
    binder.Enum("preset", preset,
                {{"TopLeft", Preset::TopLeft},
                 {"TopCenter", Preset::TopCenter},
                 {"TopRight", Preset::TopRight},
                 {"MiddleLeft", Preset::MiddleLeft},
                 {"MiddleCenter", Preset::MiddleCenter},
                 {"MiddleRight", Preset::MiddleRight},
                 {"BottomLeft", Preset::BottomLeft},
                 {"BottomCenter", Preset::BottomCenter},
                 {"BottomRight", Preset::BottomRight},
                 {"TopStretch", Preset::TopStretch},
                 {"MiddleStretch", Preset::MiddleStretch},
                 {"BottomStretch", Preset::BottomStretch},
                 {"StretchLeft", Preset::StretchLeft},
                 {"StretchCenter", Preset::StretchCenter},
                 {"StretchRight", Preset::StretchRight},
                 {"StretchAll", Preset::StretchAll}});
    if (hasPreset) {
        const PresetAnchors anchors = AnchorsOf(preset);
        x.anchorMin = anchors.minX;
        x.anchorMax = anchors.maxX;
        y.anchorMin = anchors.minY;
        y.anchorMax = anchors.maxY;
        // A pinned axis puts the pivot on its anchor, so position 0 touches that edge; a stretched
        // axis pivots in its middle. TopStretch gives pivot (0.5, 1).
        x.pivot = anchors.minX == anchors.maxX ? anchors.minX : 0.5f;
        y.pivot = anchors.minY == anchors.maxY ? anchors.minY : 0.5f;
        // Zero makes a stretched axis span its parent exactly. A pinned axis keeps its delta, so
        // TopStretch leaves the height as it was.
        if (anchors.minX != anchors.maxX) x.sizeDelta = 0;
        if (anchors.minY != anchors.maxY) y.sizeDelta = 0;
    }
    // Each pair is authored as [x, y] and kept per axis; an absent key keeps what is there.
    const auto bindPair = [&](const char* key, float RectAxisMath::Axis::*member) {
        Vector2 pair{x.*member, y.*member};
        binder.Value(key, pair);
        x.*member = pair.x;
        y.*member = pair.y;
    };
    bindPair("anchorMin", &RectAxisMath::Axis::anchorMin);
    bindPair("anchorMax", &RectAxisMath::Axis::anchorMax);
    bindPair("pivot", &RectAxisMath::Axis::pivot);
    bindPair("anchoredPosition", &RectAxisMath::Axis::anchoredPosition);
    bindPair("sizeDelta", &RectAxisMath::Axis::sizeDelta);
    Vector2 value;
    // Offsets are derived from pivot, position and size delta, so they must be bound after those.
    // Each setter holds the opposite edge still, so giving both keys fixes both edges.
    if (binder.Has("offsetMin")) {
        value = OffsetMin();
        binder.Value("offsetMin", value);
        RectAxisMath::SetOffsetMin(x, value.x);
        RectAxisMath::SetOffsetMin(y, value.y);
    }
    if (binder.Has("offsetMax")) {
        value = OffsetMax();
        binder.Value("offsetMax", value);
        RectAxisMath::SetOffsetMax(x, value.x);
        RectAxisMath::SetOffsetMax(y, value.y);
    }
}

void RectTransform::Awake() { Apply(); }

void RectTransform::AttachToSystems() {
    GetNode().rectTransform = this;
    // Makes the next getter scan the node afresh rather than rely on lists from an earlier
    // attachment.
    layoutComponentsKnown = false;
}

void RectTransform::DetachFromSystems() {
    // The node may already point to another rectangle, whose link must survive this one's leaving.
    if (GetNode().rectTransform == this) GetNode().rectTransform = nullptr;
}

// Rebuilds the whole cache in one walk over the node's components. The lists keep component order,
// while the single pointers take the first match. They are plain pointers into the node, so a
// component that comes, goes or changes its enabled state must make the cache stale, as RectMask
// does through LayoutComponentsChanged.
void RectTransform::ScanLayoutComponents() const {
    layoutElements.clear();
    layoutControllers.clear();
    elementOverride = nullptr;
    graphics.clear();
    canvas = nullptr;
    group = nullptr;
    mask = nullptr;
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        // Filtering here means users of the lists, such as LayoutUtility, need no enabled check of
        // their own.
        if (!component.Enabled() || component.IsDestroyed()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(&component)) {
            layoutElements.push_back(element);
            // A LayoutElement is looked for among the ILayoutElement components, so it stands in
            // layoutElements as well.
            if (!elementOverride) elementOverride = dynamic_cast<const LayoutElement*>(element);
        }
        if (auto* controller = dynamic_cast<ILayoutController*>(&component)) {
            layoutControllers.push_back(controller);
        }
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) graphics.push_back(graphic);
        // These are separate tests rather than an else chain because one component may play
        // several roles, such as a graphic that also reports layout sizes.
        if (!canvas) canvas = dynamic_cast<Canvas*>(&component);
        if (!group) group = dynamic_cast<CanvasGroup*>(&component);
        if (!mask) mask = dynamic_cast<RectMask*>(&component);
    }
    layoutComponentsKnown = true;
}

const std::vector<ILayoutElement*>& RectTransform::LayoutElements() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return layoutElements;
}

const std::vector<ILayoutController*>& RectTransform::LayoutControllers() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return layoutControllers;
}

const std::vector<Graphic*>& RectTransform::Graphics() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return graphics;
}

Canvas* RectTransform::CanvasOnNode() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return canvas;
}

CanvasGroup* RectTransform::GroupOnNode() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return group;
}

RectMask* RectTransform::MaskOnNode() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return mask;
}

const LayoutElement* RectTransform::ElementOverride() const {
    if (!layoutComponentsKnown) ScanLayoutComponents();
    return elementOverride;
}

void RectTransform::OnEnable() {
    // Fields may have been stored without being placed, so the subtree is placed first. The mark
    // is then made even if no size changed, because a newly enabled rectangle can affect its
    // parent's group.
    ApplyTree();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

Vector2 RectTransform::OffsetMin() const {
    return {RectAxisMath::OffsetMin(x), RectAxisMath::OffsetMin(y)};
}

Vector2 RectTransform::OffsetMax() const {
    return {RectAxisMath::OffsetMax(x), RectAxisMath::OffsetMax(y)};
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == AnchorMin()) return;
    x.anchorMin = value.x;
    y.anchorMin = value.y;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == AnchorMax()) return;
    x.anchorMax = value.x;
    y.anchorMax = value.y;
    Changed();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == Pivot()) return;
    x.pivot = value.x;
    y.pivot = value.y;
    Changed();
}

// Moving changes neither the size nor the local rectangle that children are placed against, so
// Apply on this node is enough and the subtree is left alone. During a rebuild the value is only
// stored.
void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (value == AnchoredPosition()) return;
    x.anchoredPosition = value.x;
    y.anchoredPosition = value.y;
    if (!LayoutRebuilder::IsRebuilding()) Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == SizeDelta()) return;
    x.sizeDelta = value.x;
    y.sizeDelta = value.y;
    Changed();
}

// Moves the lower left corner and keeps the upper right one, so both position and size delta
// change.
void RectTransform::SetOffsetMin(Vector2 value) {
    RectAxisMath::SetOffsetMin(x, value.x);
    RectAxisMath::SetOffsetMin(y, value.y);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    RectAxisMath::SetOffsetMax(x, value.x);
    RectAxisMath::SetOffsetMax(y, value.y);
    Changed();
}

// The one-axis form leaves the other axis untouched, which suits layout passes that settle widths
// before heights.
void RectTransform::SetAnchoredPosition(int axis, float value) {
    float& field = (axis == 0 ? x : y).anchoredPosition;
    if (field == value) return;
    field = value;
    if (!LayoutRebuilder::IsRebuilding()) Apply();
}

void RectTransform::SetSizeDelta(int axis, float value) {
    float& field = (axis == 0 ? x : y).sizeDelta;
    if (field == value) return;
    field = value;
    Changed();
}

// Works from the parent's present size, so on a stretched axis the result holds until the parent
// resizes. With anchors 0 to 1, a parent width of 300 and size 200, the delta becomes -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentLocalRect();
    RectAxisMath::SetSizeWithCurrentAnchors(axis == 0 ? x : y, size,
                                            axis == 0 ? parent.width : parent.height);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Coordinates grow right and upwards, so Right and Top are the far ends of their axes.
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    RectAxisMath::SetInsetAndSizeFromParentEdge(horizontal ? x : y, fromEnd, inset, size);
    Changed();
}

void RectTransform::SetPreset(Preset preset, bool setPivot) {
    // Must be read before the anchors change, because the size depends on them; afterwards the old
    // size could not be recovered.
    const Vector2 size = Size();
    const PresetAnchors anchors = AnchorsOf(preset);
    x.anchorMin = anchors.minX;
    x.anchorMax = anchors.maxX;
    y.anchorMin = anchors.minY;
    y.anchorMax = anchors.maxY;
    if (setPivot) {
        x.pivot = anchors.minX == anchors.maxX ? anchors.minX : 0.5f;
        y.pivot = anchors.minY == anchors.maxY ? anchors.minY : 0.5f;
    }
    x.anchoredPosition = 0;
    y.anchoredPosition = 0;
    // A pinned axis keeps the size it had on screen and a stretched one fills the parent. A 200 by
    // 50 rectangle set to TopStretch gets delta (0, 50).
    x.sizeDelta = anchors.minX == anchors.maxX ? size.x : 0;
    y.sizeDelta = anchors.minY == anchors.maxY ? size.y : 0;
    Changed();
}

// Asks the parent for its rectangle, which asks its own parent in turn, so the result reflects the
// current fields even before they are placed. The cost grows with the depth of the rectangle
// chain.
Vector2 RectTransform::Size() const {
    const Rect parent = ParentLocalRect();
    return {RectAxisMath::Size(x, parent.width), RectAxisMath::Size(y, parent.height)};
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // The node's origin is the pivot, so a width of 100 with pivot 0.5 runs from -50 to 50, and
    // with pivot 0 from 0 to 100.
    return {-x.pivot * size.x, -y.pivot * size.y, size.x, size.y};
}

// Fills the corners from bottom left through top left and top right to bottom right, in local
// terms; a rotated or flipped node can put them elsewhere in the world.
void RectTransform::WorldCorners(Vector2 corners[4]) const {
    const Rect r = LocalRect();
    const Node& node = GetNode();
    corners[0] = node.LocalToWorld().TransformPoint({r.x, r.y});
    corners[1] = node.LocalToWorld().TransformPoint({r.x, r.y + r.height});
    corners[2] = node.LocalToWorld().TransformPoint({r.x + r.width, r.y + r.height});
    corners[3] = node.LocalToWorld().TransformPoint({r.x + r.width, r.y});
}

// The upright bounds of the four corners, which are larger than the rectangle itself when the node
// is rotated by, say, 45 degrees.
Rect RectTransform::WorldRect() const {
    Vector2 c[4];
    WorldCorners(c);
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Testing in local space keeps the answer exact for a rotated node, where WorldRect would also
    // accept points outside the rectangle.
    const Vector2 local = GetNode().WorldToLocal().TransformPoint(world);
    return LocalRect().Contains(local);
}

// Sets the area that stands in for a parent rectangle. It has no effect on sizes while the parent
// node has a rectangle of its own.
void RectTransform::SetRootParentRect(Rect rect) {
    if (rect == rootParentRect) return;
    rootParentRect = rect;
    Changed();
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? Of(*parent) : nullptr;
}

// Looks at the direct parent node alone: a parent without a rectangle means rootParentRect is
// used, even if a node further up has one.
Rect RectTransform::ParentLocalRect() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : rootParentRect;
}

void RectTransform::Apply() {
    // A rectangle without a rectangle parent (a root canvas) is placed by its owner.
    const RectTransform* parentRect = ParentRect();
    const Rect parent = parentRect ? parentRect->LocalRect() : rootParentRect;
    if (parentRect) {
        Node& node = GetNode();
        const Vector3 position = node.LocalPosition();
        // The local position is where the pivot lies in the parent's space. Depth is not part of
        // layout, so z is carried over.
        const Vector3 placed{RectAxisMath::PivotPosition(x, parent.x, parent.width),
                             RectAxisMath::PivotPosition(y, parent.y, parent.height), position.z};
        // Writes only a real change, so placing an unmoved rectangle leaves its node's transform
        // untouched.
        if (!(placed == position)) node.SetLocalPosition(placed);
    }
    // A rectangle stretched with its parent changes size too; what it lays out follows.
    const Vector2 size{RectAxisMath::Size(x, parent.width), RectAxisMath::Size(y, parent.height)};
    if (size == appliedSize) return;
    // Recorded during a rebuild too, so that sizes the rebuild itself gave out do not count as new
    // changes at the next Apply and mark the layout again.
    appliedSize = size;
    if (!LayoutRebuilder::IsRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// Children are placed against this rectangle's size and pivot, so a change here reaches all the
// way down. The walk stops at a child without a rectangle, and what lies below it is not visited.
void RectTransform::ApplyTree() {
    Apply();
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node* child = &GetNode().Child(i);
        if (RectTransform* rect = Of(*child)) rect->ApplyTree();
    }
}

void RectTransform::Changed() {
    // A rebuild places everything it changed once when it ends.
    if (LayoutRebuilder::IsRebuilding()) return;
    ApplyTree();
    // Apply marks only when the size differs, so this covers changes that keep the size, such as a
    // new pivot.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace engine
