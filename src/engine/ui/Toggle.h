#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it and raises ValueChanged; its `graphic` (a check mark, a
// knob) is shown only while it is on. In a group, turning one on turns the others off, and the
// one that is on cannot be clicked off unless the group allows it.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Sets the value without raising ValueChanged (restoring saved settings).
    void SetIsOnWithoutNotify(bool value);
    Node* OnGraphic() const { return graphic.Get(); }
    void SetOnGraphic(Node* node);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEventData& event) override;

    void BindProperties(PropertyBinder& binder) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void SetIsOnWithoutGroup(bool value);
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    Ref<Node> graphic;
    Ref<ToggleGroup> group;
};

}  // namespace engine
