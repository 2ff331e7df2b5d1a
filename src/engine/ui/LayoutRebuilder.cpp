#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool HasLayoutGroup(const Node& node) {
    const std::vector<ILayoutController*> controllers = node.GetComponents<ILayoutController>();
    for (ILayoutController* controller : controllers) {
        if (controller->ControlsChildren() &&
            LayoutUtility::Takes(dynamic_cast<const Component&>(*controller))) {
            return true;
        }
    }
    return false;
}

bool HasController(const Node& node) {
    const std::vector<ILayoutController*> controllers = node.GetComponents<ILayoutController>();
    for (ILayoutController* controller : controllers) {
        if (LayoutUtility::Takes(dynamic_cast<const Component&>(*controller))) return true;
    }
    return false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRect()) {
        if (!HasLayoutGroup(parent->GetNode())) break;
        root = parent;
    }
    if (root == &rect && !HasController(rect.GetNode())) return;
    if (root->layoutMarked) return;
    root->layoutMarked = true;
    for (RectTransform* above = root->ParentRect(); above && !above->layoutBelowMarked;
         above = above->ParentRect()) {
        above->layoutBelowMarked = true;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    layoutRoot.layoutMarked = true;  // what the rebuild itself changes needs no second one
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(layoutRoot, axis);
        Control(layoutRoot, axis);
    }
    layoutRoot.layoutMarked = false;
    layoutRoot.ApplyTree();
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
    if (!node.ActiveInHierarchy()) return;
    const std::vector<ILayoutElement*> elements = node.GetComponents<ILayoutElement>();
    if (elements.empty() && !HasLayoutGroup(node)) return;
    // Children first: a parent's sizes are made of its children's.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = &node.Child(i);
        if (RectTransform* childRect = RectTransform::Of(*child)) CalculateInputs(*childRect, axis);
    }
    for (ILayoutElement* element : elements) {
        if (!LayoutUtility::Takes(dynamic_cast<const Component&>(*element))) continue;
        if (axis == 0) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
    }
}

void LayoutRebuilder::Control(RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    if (!node.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers = node.GetComponents<ILayoutController>();
    std::erase_if(controllers, [](ILayoutController* c) {
        return !LayoutUtility::Takes(dynamic_cast<const Component&>(*c));
    });
    if (controllers.empty()) return;
    // Parents first: children are placed inside the size their parent was just given. A node
    // that sizes itself does so before its groups place its children.
    for (bool ownRect : {true, false}) {
        for (ILayoutController* controller : controllers) {
            if (controller->ControlsOwnRect() != ownRect) continue;
            if (axis == 0) controller->SetLayoutHorizontal();
            else controller->SetLayoutVertical();
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = &node.Child(i);
        if (RectTransform* childRect = RectTransform::Of(*child)) Control(*childRect, axis);
    }
}

}  // namespace engine
