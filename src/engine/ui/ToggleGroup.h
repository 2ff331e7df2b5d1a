#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (language choice, tabs); with switching off disallowed,
// exactly one stays on once one was.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    const std::vector<Toggle*>& Toggles() const { return toggles; }
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

    void BindProperties(PropertyBinder& binder) override;

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle);

    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;
};

}  // namespace engine
