#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>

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

// The children of a group belong to the same layout root; those of any other node are roots.
bool InRootBelow(const RectTransform& rect) { return HasLayoutGroup(rect); }

bool HasElementOrGroup(const RectTransform& rect) {
    return !rect.LayoutElements().empty() || HasLayoutGroup(rect);
}

// Where a rectangle is and how big, along one axis, to notice what a controller changed.
struct AxisPlace {
    float size;
    float position;

    bool operator==(const AxisPlace&) const = default;
};

// What a rectangle reports to its group along one axis.
struct Sizes {
    float min;
    float preferred;
    float flexible;

    bool operator==(const Sizes&) const = default;
};

Sizes SizesOf(const RectTransform& rect, int axis) {
    return {LayoutUtility::MinSize(rect, axis), LayoutUtility::PreferredSize(rect, axis),
            LayoutUtility::FlexibleSize(rect, axis)};
}

AxisPlace PlaceOf(const RectTransform& rect, int axis) {
    const Vector2 size = rect.Size();
    const Vector2 position = rect.AnchoredPosition();
    return axis == 0 ? AxisPlace{size.x, position.x} : AxisPlace{size.y, position.y};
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
    // What the rebuild itself changes needs no second one.
    if (root->layoutRebuilding) return;
    rect.layoutDirty = true;
    FlagPath(rect, *root);
    if (root->layoutMarked) return;
    root->layoutMarked = true;
    for (RectTransform* above = root->ParentRect(); above && !above->layoutBelowMarked;
         above = above->ParentRect()) {
        above->layoutBelowMarked = true;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    // A part of a larger layout that waited for its root's rebuild still tells that root.
    const RectTransform* parent = layoutRoot.ParentRect();
    const bool awaited = layoutRoot.layoutOnPath && parent && HasLayoutGroup(*parent);
    layoutRoot.layoutDirty = true;
    FlagPath(layoutRoot, layoutRoot);
    Rebuild(layoutRoot);
    if (awaited) MarkLayoutForRebuild(layoutRoot);
}

void LayoutRebuilder::RebuildMarked(RectTransform& root) {
    // Parents first; layout roots nested inside (a scroll view's content in a window) after.
    if (root.layoutMarked) Rebuild(root);
    if (!root.layoutBelowMarked) return;
    root.layoutBelowMarked = false;
    for (std::size_t i = 0; i < root.GetNode().ChildCount(); ++i) {
        Node* child = &root.GetNode().Child(i);
        if (RectTransform* rect = RectTransform::Of(*child)) RebuildMarked(*rect);
    }
}

void LayoutRebuilder::Rebuild(RectTransform& layoutRoot) {
    layoutRoot.layoutRebuilding = true;
    Pass pass{layoutRoot, {}, {}, {}};
    CollectDirty(layoutRoot, pass.dirty);
    ++rebuildsRunning;
    for (int axis = 0; axis < 2; ++axis) {
        // A marked rectangle is measured through and through; its group looks at it again
        // even when its sizes stayed (a child of it may have come or gone).
        for (RectTransform* rect : pass.dirty) {
            CalculateInputs(*rect, axis);
            rect->layoutPending = true;
            PropagateUp(pass, *rect, true, axis);
        }
        // A label that got narrower may have grown taller.
        if (axis == 1) {
            for (auto it = pass.resized.rbegin(); it != pass.resized.rend(); ++it) {
                (*it)->layoutPending = true;
                PropagateUp(pass, **it, Measure(**it, axis), axis);
            }
        }
        ControlMarked(pass, layoutRoot, axis);
        ClearFlags(layoutRoot, false);
    }
    --rebuildsRunning;
    // Placing marks the layout roots nested inside whose size changed; marks that reach this
    // root stop at it.
    for (const auto& [rect, placing] : pass.toPlace) {
        if (placing == Placing::Subtree) {
            rect->ApplyTree();
            continue;
        }
        rect->Apply();
        if (placing != Placing::Children) continue;
        Node& node = rect->GetNode();
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (RectTransform* child = RectTransform::Of(node.Child(i))) child->Apply();
        }
    }
    ClearFlags(layoutRoot, true);
    layoutRoot.layoutRebuilding = false;
    layoutRoot.layoutMarked = false;
}

void LayoutRebuilder::FlagPath(RectTransform& rect, const RectTransform& root) {
    for (RectTransform* on = &rect; on != nullptr && !on->layoutOnPath; on = on->ParentRect()) {
        on->layoutOnPath = true;
        if (on == &root) break;
    }
}

void LayoutRebuilder::Queue(Pass& pass, RectTransform& rect, Placing placing) {
    const auto level = static_cast<std::uint8_t>(placing);
    if (rect.layoutQueued >= level) return;
    rect.layoutQueued = level;
    FlagPath(rect, pass.root);  // so that the flag is cleared
    pass.toPlace.emplace_back(&rect, placing);
}

LayoutRebuilder::Placing LayoutRebuilder::PlacingOfResized(const RectTransform& rect) {
    // A group's children that kept their size only move with its edges; what it does not
    // lay out (stretched children) follows its size.
    return HasLayoutGroup(rect) ? Placing::Children : Placing::Subtree;
}

void LayoutRebuilder::CollectDirty(RectTransform& rect, std::vector<RectTransform*>& dirty) {
    if (!rect.layoutOnPath) return;
    Node& node = rect.GetNode();
    for (std::size_t i = 0; InRootBelow(rect) && i < node.ChildCount(); ++i) {
        if (RectTransform* child = RectTransform::Of(node.Child(i))) CollectDirty(*child, dirty);
    }
    if (rect.layoutDirty) dirty.push_back(&rect);
}

void LayoutRebuilder::ClearFlags(RectTransform& rect, bool all) {
    if (!rect.layoutOnPath) return;
    rect.layoutPending = false;
    Node& node = rect.GetNode();
    for (std::size_t i = 0; InRootBelow(rect) && i < node.ChildCount(); ++i) {
        if (RectTransform* child = RectTransform::Of(node.Child(i))) ClearFlags(*child, all);
    }
    if (all) {
        rect.layoutDirty = false;
        rect.layoutQueued = 0;
        rect.layoutOnPath = false;
    }
}

bool LayoutRebuilder::Measure(RectTransform& rect, int axis) {
    if (!rect.GetNode().ActiveInHierarchy() || !HasElementOrGroup(rect)) return false;
    // What it reported at its last measure (elements keep it until they measure again; one
    // whose sizes change otherwise marks itself and is measured through and through).
    const Sizes before = SizesOf(rect, axis);
    for (ILayoutElement* element : rect.LayoutElements()) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
    return !(SizesOf(rect, axis) == before);
}

void LayoutRebuilder::PropagateUp(Pass& pass, RectTransform& rect, bool changed, int axis) {
    RectTransform* current = &rect;
    while (changed) {
        if (current == &pass.root) {
            current->layoutPending = true;  // it may size itself to what it holds
            return;
        }
        RectTransform* parent = current->ParentRect();
        if (parent == nullptr) return;
        parent->layoutPending = true;
        changed = Measure(*parent, axis);
        current = parent;
    }
}

void LayoutRebuilder::ControlMarked(Pass& pass, RectTransform& rect, int axis) {
    if (!rect.layoutOnPath) return;
    if (rect.layoutPending) {
        ControlChanged(pass, rect, axis);
        return;
    }
    Node& node = rect.GetNode();
    for (std::size_t i = 0; InRootBelow(rect) && i < node.ChildCount(); ++i) {
        if (RectTransform* child = RectTransform::Of(node.Child(i))) {
            ControlMarked(pass, *child, axis);
        }
    }
}

void LayoutRebuilder::ControlChanged(Pass& pass, RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    if (!node.ActiveInHierarchy()) return;
    if (rect.layoutDirty) {
        Control(rect, axis);
        Queue(pass, rect, Placing::Subtree);
        return;
    }
    const AxisPlace own = PlaceOf(rect, axis);
    std::vector<AxisPlace> before;
    before.reserve(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const RectTransform* child = RectTransform::Of(node.Child(i));
        before.push_back(child ? PlaceOf(*child, axis) : AxisPlace{});
    }
    RunControllers(rect, axis);
    if (PlaceOf(rect, axis).size != own.size) {
        if (axis == 0) pass.resized.push_back(&rect);
        Queue(pass, rect, PlacingOfResized(rect));
    }
    // Children of the same size keep their own layout; a moved one is only placed again.
    // Children of a node without a group are layout roots of their own: placing them notices
    // a new size and marks them.
    for (std::size_t i = 0; InRootBelow(rect) && i < node.ChildCount(); ++i) {
        RectTransform* child = RectTransform::Of(node.Child(i));
        if (child == nullptr) continue;
        const AxisPlace now = PlaceOf(*child, axis);
        if (now.size != before[i].size) {
            if (axis == 0) pass.resized.push_back(child);
            Queue(pass, *child, PlacingOfResized(*child));
            ControlChanged(pass, *child, axis);
            continue;
        }
        if (now.position != before[i].position) Queue(pass, *child, Placing::Self);
        ControlMarked(pass, *child, axis);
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

void LayoutRebuilder::RunControllers(RectTransform& rect, int axis) {
    // A node that sizes itself does so before its groups place its children.
    for (bool ownRect : {true, false}) {
        for (ILayoutController* controller : rect.LayoutControllers()) {
            if (controller->ControlsOwnRect() != ownRect) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
}

void LayoutRebuilder::Control(RectTransform& rect, int axis) {
    Node& node = rect.GetNode();
    if (!node.ActiveInHierarchy() || !HasController(rect)) return;
    // Parents first: children are placed inside the size their parent was just given.
    RunControllers(rect, axis);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = &node.Child(i);
        if (RectTransform* childRect = RectTransform::Of(*child)) Control(*childRect, axis);
    }
}

}  // namespace engine
