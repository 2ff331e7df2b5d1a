/*
 * Fits a root canvas to the screen, then draws and hit-tests the UI tree as separate layers.
 * FitScreen comes first: it stores the pixel size, scale and screen-to-world mapping that nested
 * canvases reach by walking up to the root, and places the node so that one canvas unit spans
 * scaleFactor pixels. InDrawOrder picks the canvases that head a layer. Draw and Raycast each walk
 * one layer in the same child order, stopping at nested canvases that head their own.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void Canvas::BindProperties(PropertyBinder& binder) {
    binder.Value("sortingOrder", sortingOrder);
    binder.Value("overrideSorting", overrideSorting);
}

// Starts at the parent node, so a canvas cannot find itself; a null result is what marks a root
// canvas.
Canvas* Canvas::ParentCanvas() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
    // The walk needs no null check because a root canvas sorts on its own and ends it.
    const Canvas* canvas = this;
    while (!canvas->SortsOnItsOwn()) canvas = canvas->ParentCanvas();
    return canvas->sortingOrder;
}

float Canvas::ScaleFactor() const {
    // FitScreen stores the factor on the canvas it is called on, so a nested one asks the root
    // instead of reading its own default of 1.
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas->scaleFactor;
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPosition) const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    // Pointer y counts up from the bottom while screenToWorld takes y down from the top: on a
    // screen 1920 high, y 100 becomes 1820.
    return root->screenToWorld.TransformPoint(
        {screenPosition.x, root->screenPixels.y - screenPosition.y});
}

Vector2 Canvas::PointerWorldPosition(const Node& widget, const PointerEventData& data) {
    if (const Canvas* canvas = widget.GetComponentInParent<Canvas>()) {
        return canvas->ScreenToWorld(data.position);
    }
    return data.worldPosition.XY();
}

void Canvas::FitScreen(Vector2 pixels, const Affine2& toWorld) {
    screenPixels = pixels;
    screenToWorld = toWorld;
    const CanvasScaler* scaler = GetNode().GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->ScaleFactorFor(pixels) : 1.0f;
    Node& node = GetNode();
    // Canvas units: origin at the screen's centre, y up, `scaleFactor` pixels per unit.
    const Affine2 canvasToScreen{scaleFactor, 0, 0, -scaleFactor, pixels.x * 0.5f, pixels.y * 0.5f};
    const Affine2 canvasToWorld = toWorld * canvasToScreen;
    const Affine2 parentToWorld =
        node.Parent() ? node.Parent()->LocalToWorld() : Affine2::Identity();
    // Cancels the parent's transform, so the node's world transform comes out as canvasToWorld
    // wherever it hangs.
    const Affine2 local = parentToWorld.Inverse() * canvasToWorld;
    // Only what changed, so that the world transforms of the UI below stay cached.
    const Vector3 position{local.Translation(), node.LocalPosition().z};
    if (!(position == node.LocalPosition())) node.SetLocalPosition(position);
    // The angle is recomputed through matrices each time, so the tolerance keeps rounding noise
    // from counting as a change.
    if (std::abs(local.RotationDegrees() - node.LocalRotation()) > 1e-4f) {
        node.SetLocalRotation(local.RotationDegrees());
    }
    if (!(local.LossyScale() == node.LocalScale())) node.SetLocalScale(local.LossyScale());

    RectTransform* rect = RectTransform::Of(node);
    if (!rect) return;
    const Vector2 size = pixels / scaleFactor;
    const Rect screenRect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    if (rect->AnchorMin() != Vector2{0, 0} || rect->AnchorMax() != Vector2{1, 1} ||
        rect->SizeDelta() != Vector2{0, 0} || rect->Pivot() != Vector2{0.5f, 0.5f}) {
        rect->SetPivot({0.5f, 0.5f});
        rect->SetPreset(RectTransform::Preset::StretchAll);
        rect->SetSizeDelta({0, 0});
    }
    rect->SetRootParentRect(screenRect);
    // Comes after the new parent rectangle is set, so layouts are rebuilt against the current
    // screen size.
    LayoutRebuilder::RebuildMarked(*rect);
}

// Moves the origin to the centre and turns y upwards, so the result starts at its lower edge. On
// 1080 by 1920 pixels at a factor of 2, (0, 100, 1080, 1720) has left -270 and top 430 and becomes
// (-270, -430, 540, 860).
Rect Canvas::ScreenRectToCanvas(const Rect& pixels) const {
    const float unit = 1 / scaleFactor;
    const float left = (pixels.x - screenPixels.x * 0.5f) * unit;
    const float top = (screenPixels.y * 0.5f - pixels.y) * unit;
    return {left, top - pixels.height * unit, pixels.width * unit, pixels.height * unit};
}

namespace {

// The rectangle of a node in the UI, or null for world nodes (and inactive ones).
const RectTransform* UiRect(const Node& node) { return node.AttachedRectTransform(); }

void CollectSortingCanvases(const Node& node, std::vector<Canvas*>& into) {
    if (!node.ActiveInHierarchy()) return;
    if (const RectTransform* rect = UiRect(node)) {
        Canvas* canvas = rect->CanvasOnNode();
        if (canvas && canvas->SortsOnItsOwn()) into.push_back(canvas);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectSortingCanvases(node.Child(i), into);
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder(const Node& root) {
    std::vector<Canvas*> order;
    CollectSortingCanvases(root, order);
    // Canvases were collected parent first, then children in order; a stable sort keeps that for
    // equal orders.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return order;
}

void Canvas::Draw(UiPainter& painter, const Affine2& worldToScreen) const {
    // A nested layer is drawn without passing through its ancestors, so their fades are gathered
    // here: groups at 0.5 and 0.8 start it at 0.4. The canvas's own group is left to DrawNode, or
    // it would count twice.
    float alpha = 1;
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        const RectTransform* rect = UiRect(*node);
        if (!rect) break;
        if (const CanvasGroup* group = rect->GroupOnNode()) alpha *= group->Alpha();
        if (const Canvas* canvas = rect->CanvasOnNode(); canvas && canvas->IsRootCanvas()) break;
    }
    DrawNode(GetNode(), painter, worldToScreen, alpha);
}

void Canvas::DrawNode(const Node& node, UiPainter& painter, const Affine2& worldToScreen,
                      float alpha) const {
    if (!node.ActiveInHierarchy()) return;
    const RectTransform* rect = UiRect(node);
    if (!rect) {  // a plain grouping node: nothing of its own to draw
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            DrawNode(node.Child(i), painter, worldToScreen, alpha);
        }
        return;
    }
    if (&node != &GetNode()) {
        const Canvas* canvas = rect->CanvasOnNode();
        if (canvas && canvas->SortsOnItsOwn()) return;  // a layer of its own
    }
    if (const CanvasGroup* group = rect->GroupOnNode()) {
        alpha *= group->Alpha();
        if (alpha <= 0) return;
    }
    const Affine2 toScreen = worldToScreen * node.LocalToWorld();
    // Own graphics are drawn before the clip is pushed, so a node's mask cuts only its
    // descendants.
    for (const Graphic* graphic : rect->Graphics()) graphic->Draw(painter, toScreen, alpha);
    const RectMask* mask = rect->MaskOnNode();
    if (mask) painter.PushClip(mask->ScreenRect(worldToScreen));
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        DrawNode(node.Child(i), painter, worldToScreen, alpha);
    }
    if (mask) painter.PopClip();
}

void Canvas::Raycast(Vector2 worldPoint, std::vector<Graphic*>& hits) const {
    RaycastNode(GetNode(), worldPoint, hits);
}

void Canvas::RaycastNode(const Node& node, Vector2 worldPoint, std::vector<Graphic*>& hits) const {
    if (!node.ActiveInHierarchy()) return;
    const RectTransform* rect = UiRect(node);
    if (!rect) {
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            RaycastNode(node.Child(i), worldPoint, hits);
        }
        return;
    }
    if (&node != &GetNode()) {
        const Canvas* canvas = rect->CanvasOnNode();
        if (canvas && canvas->SortsOnItsOwn()) return;
    }
    if (const CanvasGroup* group = rect->GroupOnNode(); group && !group->BlocksRaycasts()) return;
    for (Graphic* graphic : rect->Graphics()) {
        if (graphic->RaycastTarget() && graphic->Contains(worldPoint)) hits.push_back(graphic);
    }
    // Checked after the node's own graphics, as in drawing: a point outside the mask cannot reach
    // the children but can still hit the masked node itself.
    if (rect->MaskOnNode() && !rect->ContainsWorldPoint(worldPoint)) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        RaycastNode(node.Child(i), worldPoint, hits);
    }
}

void Canvas::AttachToSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

void Canvas::DetachFromSystems() { RectTransform::LayoutComponentsChanged(GetNode()); }

}  // namespace engine
