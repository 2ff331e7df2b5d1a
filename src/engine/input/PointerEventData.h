#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Node;

// What a pointer handler is told. Positions are screen pixels from the lower-left corner;
// `worldPosition` is the same point through the main camera (depth 0).
struct PointerEventData {
    Vector2 position;
    Vector2 delta;          // since the previous pointer event
    Vector2 pressPosition;  // where the pointer went down
    Vector3 worldPosition;
    bool dragging = false;
    bool touch = true;            // from a finger (or injected), not a mouse
    Node* hitNode = nullptr;      // the topmost receiver under the pointer now, or null
    Node* pressedNode = nullptr;  // the receiver of the press of this gesture
    float scrollLines = 0;        // of a mouse wheel turn: notches, up positive
};

}  // namespace engine
