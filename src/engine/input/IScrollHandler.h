#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that scrolls when the mouse wheel turns over it. The pointer
// dispatcher calls the nearest such component on the receiver's node or above it;
// `data.scrollLines` is the notches turned, up positive.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
