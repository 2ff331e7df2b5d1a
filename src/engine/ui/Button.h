#pragma once

#include "engine/core/Event.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable widget: raises Clicked when the pointer goes down and up on it without dragging
// away (a scroll view that takes the drag takes the click too). Listeners can be added at any
// time; the window framework adds its click sound that way.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEventData& event) override;
    // Clicks as if the player had tapped it, when interactable.
    void Press();

    void BindProperties(PropertyBinder& binder) override;
};

}  // namespace engine
