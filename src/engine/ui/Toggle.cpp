/*
 * Holds a switch's state and keeps its graphic and its group in step with it. Clicks and the
 * public setters go through Set, which checks the group's rule, changes the state, lets the group
 * turn the others off and only then raises ValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

// Used by the group to turn a toggle off while another has just come on. Going through Set could
// be refused there, because this toggle may still count as the group's active one.
void Toggle::SetIsOnWithoutGroup(bool value) {
    if (isOn == value) return;
    isOn = value;
    ShowGraphic();
    ValueChanged.Raise(isOn);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* owner = group.Get();
    if (isOn == value) return;
    if (!value && owner && !owner->AllowSwitchOff() && owner->ActiveToggle() == this) return;
    isOn = value;
    ShowGraphic();
    // The group goes first, so listeners of this toggle already find the others off.
    if (isOn && owner) owner->NotifyToggleOn(*this);
    if (notify) ValueChanged.Raise(isOn);
}

void Toggle::SetOnGraphic(Node* node) {
    graphic = node;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = newGroup;
    if (newGroup) {
        newGroup->Register(*this);
        if (isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group.Get()) owner->Unregister(*this);
}

void Toggle::ShowGraphic() {
    if (Node* node = graphic.Get()) node->SetActive(isOn);
}

void Toggle::BindProperties(PropertyBinder& binder) {
    Selectable::BindProperties(binder);
    // Written directly, so binding raises no event for this toggle; OnEnable brings the graphic
    // into line.
    binder.Value("isOn", isOn);
    Node* onGraphic = nullptr;
    binder.OptionalReference("graphic", onGraphic);
    graphic = onGraphic;
    ToggleGroup* owner = nullptr;
    binder.OptionalReference("group", owner);
    // Joining comes after isOn is read, so that a toggle bound as on turns off those already in
    // the group.
    if (owner) SetGroup(owner);
}

}  // namespace engine
