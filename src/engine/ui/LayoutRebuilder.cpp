#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Layout runs on the main thread only; while a rebuild runs, rectangles it changes are placed
// once at its end instead of at every change.
int rebuildsRunning = 0;

bool HasLayoutGroup(const RectTransform& rect) {
    for (const ILayoutController* controller : rect.LayoutControllers()) {
        if (controller->ControlsChildren()) return true;
    }
    return false;
}

bool HasController(const RectTransform& rect) { return !rect.LayoutControllers().empty(); }

bool HasElementOrGroup(const RectTransform& rect) {
    return !rect.LayoutElements().empty() || HasLayoutGroup(rect);
}

}  // namespace

bool LayoutRebuilder::IsRebuilding() { return rebuildsRunning > 0; }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRect()) {
        if (!HasLayoutGroup(*parent)) break;
        root = parent;
    }
    if (root == &rect && !HasController(rect)) return;
    if (root->layoutMarked) return;
    root->layoutMarked = true;
    for (RectTransform* above = root->ParentRect(); above && !above->layoutBelowMarked;
         above = above->ParentRect()) {
        above->layoutBelowMarked = true;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    layoutRoot.layoutMarked = true;  // what the rebuild itself changes needs no second one
    ++rebuildsRunning;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(layoutRoot, axis);
        Control(layoutRoot, axis);
    }
    --rebuildsRunning;
    // Placing marks the layout roots nested inside whose size changed; marks that reach this
    // root stop at it.
    layoutRoot.ApplyTree();
    layoutRoot.layoutMarked = false;
}

void LayoutRebuilder::RebuildMarked(RectTransform& root) {
    // Parents first; layout roots nested inside (a scroll view's content in a window) after.
    if (root.layoutMarked) ForceRebuildLayoutImmediate(root);
    if (!root.layoutBelowMarked) return;
    root.layoutBelowMarked = false;
    for (std::size_t i = 0; i < root.GetNode().ChildCount(); ++i) {
        Node* child = &root.GetNode().Child(i);
        if (RectTransform* rect = RectTransform::Of(*child)) RebuildMarked(*rect);
    }
}

void LayoutRebuilder::CalculateInputs(RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    if (!node.ActiveInHierarchy() || !HasElementOrGroup(rect)) return;
    // Children first: a parent's sizes are made of its children's.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (RectTransform* childRect = RectTransform::Of(node.Child(i))) {
            CalculateInputs(*childRect, axis);
        }
    }
    for (ILayoutElement* element : rect.LayoutElements()) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void LayoutRebuilder::Control(RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    if (!node.ActiveInHierarchy() || !HasController(rect)) return;
    // Parents first: children are placed inside the size their parent was just given. A node
    // that sizes itself does so before its groups place its children.
    for (bool ownRect : {true, false}) {
        for (ILayoutController* controller : rect.LayoutControllers()) {
            if (controller->ControlsOwnRect() != ownRect) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = &node.Child(i);
        if (RectTransform* childRect = RectTransform::Of(*child)) Control(*childRect, axis);
    }
}

}  // namespace engine
