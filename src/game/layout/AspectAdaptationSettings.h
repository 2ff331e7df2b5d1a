#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/layout/AspectAdaptationSettingsGroup.h"

namespace game {

// The authored layout groups by name, in authored order; the first group whose conditions hold
// for the screen is the one the layout components apply.
class AspectAdaptationSettings final {
public:
    // A second group with a name already used is ignored.
    void AddGroup(AspectAdaptationSettingsGroup group);
    const AspectAdaptationSettingsGroup* GetGroup(std::string_view name) const;  // none: nullptr
    const std::vector<AspectAdaptationSettingsGroup>& Groups() const { return groups; }

    // The first group, in authored order, whose conditions all hold; nullptr when none does.
    const AspectAdaptationSettingsGroup* ChooseGroup(double aspect) const;

private:
    std::vector<AspectAdaptationSettingsGroup> groups;
    std::unordered_map<std::string, std::size_t> indexByName;
};

}  // namespace game
