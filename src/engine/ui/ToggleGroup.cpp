/*
 * Keeps plain pointers to its toggles in the order they registered. Toggles enter and leave
 * through Toggle::SetGroup and leave in Toggle::OnDestroy.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Switching off is allowed for the length of the loop, since Toggle::Set would otherwise
    // refuse to turn off the active toggle.
    const bool previous = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles)) toggle->SetIsOn(false);
    allowSwitchOff = previous;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) {
        toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Walks a copy, because a ValueChanged listener may add or remove toggles and so invalidate
    // iterators into the list.
    for (Toggle* other : std::vector<Toggle*>(toggles)) {
        if (other != &toggle) other->SetIsOnWithoutGroup(false);
    }
}

void ToggleGroup::BindProperties(PropertyBinder& binder) {
    binder.Value("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
