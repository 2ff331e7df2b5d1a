/*
 * Turns the frame's pointer samples into handler calls on scene components. For each sample the
 * raycasters name the node under the point, Hover sends exits and enters when that node changes,
 * and FindHandler climbs from a node to the nearest enabled component with the wanted interface.
 * Down remembers which nodes the gesture belongs to, Move turns it into a drag past the threshold,
 * and Up finishes it as either a click or a drag end. These nodes are held as Refs between calls,
 * because handlers may destroy them.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>

#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// Keeps the list sorted from high to low priority. Equal priorities stay in the order they were
// added, and adding a raycaster again moves it instead of listing it twice.
void PointerDispatcher::AddRaycaster(IPointerRaycaster& raycaster, int priority) {
    RemoveRaycaster(raycaster);
    const auto at = std::find_if(raycasters.begin(), raycasters.end(),
                                 [&](const Raycaster& entry) { return entry.priority < priority; });
    raycasters.insert(at, {&raycaster, priority});
}

void PointerDispatcher::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase_if(raycasters,
                  [&](const Raycaster& entry) { return entry.raycaster == &raycaster; });
}

// Forgets the gesture and the hovered node silently: no exit, up or end-drag call is sent.
void PointerDispatcher::Reset() {
    pressed = false;
    dragging = false;
    hovered.Reset();
    pressedNode.Reset();
    downTarget.Reset();
    dragNode.Reset();
}

Node* PointerDispatcher::Raycast(Scene& scene, Vector2 screenPosition) const {
    for (const Raycaster& entry : raycasters) {
        if (Node* hit = entry.raycaster->Raycast(scene, screenPosition)) return hit;
    }
    return nullptr;
}

// Components of one node are tried in their index order before the parent's. Disabled ones are
// passed over, so the search can go on to a handler higher up. `owner` is written only on success,
// so callers set it to null first.
template <typename Handler>
Handler* PointerDispatcher::FindHandler(Node* from, Component** owner) {
    for (Node* node = from; node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (!component.IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(&component)) {
                if (owner != nullptr) *owner = &component;
                return handler;
            }
        }
    }
    return nullptr;
}

PointerEventData PointerDispatcher::MakeData(Scene& scene, Vector2 position, bool touch,
                                             Node* hit) const {
    PointerEventData data;
    data.position = position;
    // Measured from the previous sample, which is why lastPosition must change only after a move's
    // or release's data is built. Down changes it first, so a press reports a delta of zero.
    data.delta = position - lastPosition;
    data.pressPosition = pressPosition;
    data.dragging = dragging;
    data.touch = touch;
    data.hitNode = hit;
    data.pressedNode = pressedNode.Get();
    // Without a main camera, worldPosition keeps its default value.
    if (const Camera* camera = scene.MainCamera()) {
        Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0});
        world.z = 0;
        data.worldPosition = world;
    }
    return data;
}

void PointerDispatcher::Process(Scene& scene, const std::vector<Input::PointerSample>& samples) {
    for (const Input::PointerSample& sample : samples) {
        switch (sample.phase) {
            case Input::Phase::Down:
                Down(scene, sample.position, sample.touch);
                break;
            case Input::Phase::Move:
                Move(scene, sample.position, sample.touch);
                break;
            case Input::Phase::Up:
                Up(scene, sample.position, sample.touch);
                break;
            case Input::Phase::Scroll:
                Scroll(scene, sample.position, sample.scrollLines);
                break;
        }
        lastPosition = sample.position;
    }
}

void PointerDispatcher::Hover(Node* target) {
    Node* previous = hovered.Get();
    if (previous == target) return;
    // Exit the nodes left (from the old receiver up to, not including, the shared ancestor),
    // then enter the new ones.
    auto shared = [](Node* a, Node* b) -> Node* {
        // Climbs from `a` to the first node that `b` is also under. With either node null there is
        // no shared ancestor, and the whole chain up to the root is exited or entered.
        for (Node* x = a; x != nullptr; x = x->Parent()) {
            if (b != nullptr && b->IsChildOf(*x)) return x;
        }
        return nullptr;
    };
    // Going from a button in panel A to one in panel B, both under one canvas, exits the first
    // button and A, then enters the second button and B; the canvas hears nothing.
    Node* common = shared(previous, target);
    PointerEventData data;
    data.position = lastPosition;
    data.hitNode = target;
    // Both lists are complete before a handler runs, so handlers may change the tree during the
    // calls. The Refs let a component destroyed by an earlier handler be skipped.
    std::vector<Ref<Component>> exits;
    for (Node* node = previous; node != nullptr && node != common; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<IPointerExitHandler*>(&component)) {
                exits.emplace_back(&component);
            }
        }
    }
    std::vector<Ref<Component>> enters;
    for (Node* node = target; node != nullptr && node != common; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<IPointerEnterHandler*>(&component)) {
                enters.emplace_back(&component);
            }
        }
    }
    // Set before the handlers run, so a Reset called by one of them is not overwritten afterwards.
    hovered = target;
    for (const Ref<Component>& exit : exits) {
        if (Component* component = exit.Get())
            dynamic_cast<IPointerExitHandler*>(component)->OnPointerExit(data);
    }
    for (const Ref<Component>& enter : enters) {
        if (Component* component = enter.Get())
            dynamic_cast<IPointerEnterHandler*>(component)->OnPointerEnter(data);
    }
}

void PointerDispatcher::Down(Scene& scene, Vector2 position, bool touch) {
    if (pressed) Up(scene, lastPosition, touch);  // a lost release ends the old gesture first
    lastPosition = position;
    Node* hit = Raycast(scene, position);
    Hover(hit);
    pressed = true;
    dragging = false;
    pressPosition = position;
    Component* owner = nullptr;
    IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &owner);
    if (down != nullptr) {
        downTarget = owner;
        pressedNode = &owner->GetNode();
    } else {
        // With no down handler, the nearest click handler's node counts as pressed. downTarget
        // stays empty, so the release sends a click but no pointer-up.
        downTarget.Reset();
        Component* clickOwner = nullptr;
        FindHandler<IPointerClickHandler>(hit, &clickOwner);
        pressedNode = clickOwner != nullptr ? &clickOwner->GetNode() : nullptr;
    }
    Component* dragOwner = nullptr;
    FindHandler<IDragHandler>(hit, &dragOwner);
    // A component that only handles the start of a drag can still own one; a drag handler anywhere
    // up the chain takes precedence.
    if (dragOwner == nullptr) FindHandler<IBeginDragHandler>(hit, &dragOwner);
    dragNode = dragOwner != nullptr ? &dragOwner->GetNode() : nullptr;
    // Called last, when the gesture's state is complete, because the handler may destroy nodes or
    // reset the dispatcher.
    if (down != nullptr) down->OnPointerDown(MakeData(scene, position, touch, hit));
}

void PointerDispatcher::Move(Scene& scene, Vector2 position, bool touch) {
    Node* hit = Raycast(scene, position);
    Hover(hit);
    if (!pressed) return;
    Node* node = dragNode.Get();
    // Without a drag owner, moving never starts a drag, so a release over the pressed node still
    // clicks however far the pointer travelled.
    if (node == nullptr) return;
    if (!dragging) {
        // Measured from the press, not the previous sample, so slow movement adds up. With a
        // threshold of 10 and a press at (100, 100), reaching (106, 108) is exactly 10 and starts
        // the drag.
        if (Vector2::Distance(position, pressPosition) < dragThreshold) return;
        dragging = true;
        if (auto* begin = FindHandler<IBeginDragHandler>(node, nullptr)) {
            begin->OnBeginDrag(MakeData(scene, position, touch, hit));
        }
    }
    // Read again because OnBeginDrag may have destroyed the node. The sample that starts a drag
    // also sends its first OnDrag.
    if (Node* still = dragNode.Get()) {
        if (auto* drag = FindHandler<IDragHandler>(still, nullptr)) {
            drag->OnDrag(MakeData(scene, position, touch, hit));
        }
    }
}

// Leaves hover and gesture state alone, so the wheel also works in the middle of a press.
void PointerDispatcher::Scroll(Scene& scene, Vector2 position, float lines) {
    Node* hit = Raycast(scene, position);
    PointerEventData data = MakeData(scene, position, false, hit);
    data.scrollLines = lines;
    if (IScrollHandler* handler = FindHandler<IScrollHandler>(hit, nullptr))
        handler->OnScroll(data);
}

void PointerDispatcher::Up(Scene& scene, Vector2 position, bool touch) {
    if (!pressed) return;
    Node* hit = Raycast(scene, position);
    // Built before the state is cleared, so handlers still see the pressed node and whether this
    // was a drag.
    const PointerEventData data = MakeData(scene, position, touch, hit);
    pressed = false;
    // Only the pressed node's own components are searched, not its parents. If the component that
    // took the press is gone, no pointer-up is sent.
    if (Node* pressedOn = downTarget ? pressedNode.Get() : nullptr) {
        for (std::size_t i = 0; i < pressedOn->ComponentCount(); ++i) {
            Component& component = pressedOn->ComponentAt(i);
            auto* up = dynamic_cast<IPointerUpHandler*>(&component);
            if (up != nullptr && component.IsActiveAndEnabled()) {
                up->OnPointerUp(data);
                break;
            }
        }
    }
    if (!dragging) {
        Component* clickOwner = nullptr;
        IPointerClickHandler* click = FindHandler<IPointerClickHandler>(hit, &clickOwner);
        // The click handler found under the release must sit on the very node remembered at the
        // press. If a child took the press and only its parent handles clicks, no click is sent.
        if (click != nullptr && pressedNode.Get() == &clickOwner->GetNode())
            click->OnPointerClick(data);
    } else if (Node* node = dragNode.Get()) {
        if (auto* end = FindHandler<IEndDragHandler>(node, nullptr)) end->OnEndDrag(data);
    }
    dragging = false;
    downTarget.Reset();
    dragNode.Reset();
    pressedNode.Reset();
    lastPosition = position;
    // A lifted finger hovers over nothing, while a mouse is still there. The raycast is repeated
    // because the handlers above may have removed or moved what was hit.
    if (touch) {
        Hover(nullptr);
    } else {
        Hover(Raycast(scene, position));
    }
}

}  // namespace engine
