#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Component;
class IPointerRaycaster;
class Node;
class Scene;

// Turns the frame's pointer samples into handler calls on the topmost receiver (found by the
// raycasters, highest priority first): down, up, click, begin drag, drag, end drag, enter and
// exit. A handler is the nearest active and enabled component implementing the handler
// interface on the receiver's node or above it. Per gesture: down goes to the receiver under
// the press; up to the node whose component took the down (wherever the pointer is released);
// a click when the pointer is released over the same receiver and no drag began; a drag begins once
// the pointer has moved the drag threshold from the press, and then every move is a drag until the
// release ends it (after up and click). Enter and exit follow the receiver under the pointer (exit
// for every node left, enter for every node entered, shared ancestors keep theirs); a lifted finger
// exits.
class PointerDispatcher final {
public:
    void AddRaycaster(IPointerRaycaster& raycaster, int priority);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    // Pixels the pointer must move from its press before a drag begins (10 by default).
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }
    float DragThreshold() const { return dragThreshold; }

    void Process(Scene& scene, const std::vector<Input::PointerSample>& samples);
    // Forgets the gesture in progress (the scene was reloaded).
    void Reset();

    // The receiver under the pointer, or null.
    Node* Raycast(Scene& scene, Vector2 screenPosition) const;
    Node* HoveredNode() const { return hovered.Get(); }
    bool IsDragging() const { return dragging; }

private:
    struct Raycaster {
        IPointerRaycaster* raycaster;
        int priority;
    };

    template <typename Handler>
    static Handler* FindHandler(Node* from, Component** owner);

    void Down(Scene& scene, Vector2 position, bool touch);
    void Move(Scene& scene, Vector2 position, bool touch);
    void Up(Scene& scene, Vector2 position, bool touch);
    void Scroll(Scene& scene, Vector2 position, float lines);
    void Hover(Node* target);
    PointerEventData MakeData(Scene& scene, Vector2 position, bool touch, Node* hit) const;

    std::vector<Raycaster> raycasters;
    float dragThreshold = 10;
    bool pressed = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Ref<Node> hovered;
    Ref<Node> pressedNode;      // the receiver of the press
    Ref<Component> downTarget;  // the component that took the down
    Ref<Node> dragNode;
};

}  // namespace engine
