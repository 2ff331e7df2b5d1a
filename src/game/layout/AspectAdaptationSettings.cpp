/*
 * Keeps groups in a vector for their order and a map from name to position for lookup. Returned
 * pointers lead into the vector, so adding a group can invalidate them.
 */
#include "game/layout/AspectAdaptationSettings.h"

namespace game {

void AspectAdaptationSettings::AddGroup(AspectAdaptationSettingsGroup group) {
    if (indexByName.contains(group.Name)) return;
    // Taken before the push, the size is the new group's position: 0 for the first.
    indexByName.emplace(group.Name, groups.size());
    groups.push_back(std::move(group));
}

const AspectAdaptationSettingsGroup* AspectAdaptationSettings::GetGroup(
    std::string_view name) const {
    const auto found = indexByName.find(std::string(name));
    return found != indexByName.end() ? &groups[found->second] : nullptr;
}

const AspectAdaptationSettingsGroup* AspectAdaptationSettings::ChooseGroup(double aspect) const {
    for (const AspectAdaptationSettingsGroup& group : groups)
        if (group.Conditions.Hold(aspect)) return &group;
    return nullptr;
}

}  // namespace game
