#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/PropertyBinder.h"
#include "game/layout/AspectAdaptationSettings.h"
#include "game/layout/BaseAspectAdaptationListener.h"
#include "game/layout/BaseComponentParametrs.h"
#include "game/layout/IAspectAdaptationSettingsProvider.h"
#include "game/layout/IAspectAdaptationSettingsRequirable.h"
#include "game/layout/ParametrsReader.h"

namespace game {

// A layout component: it holds authored sets of values, one per settings group, and on every
// change of the screen's ratio applies the set of the first group whose conditions hold,
// following the set's own fallback or the group's default fallback when it has none.
// TParametrs derives from BaseComponentParametrs.
template <typename TParametrs>
class BaseAspectAdaptationComponent : public BaseAspectAdaptationListener,
                                      public IAspectAdaptationSettingsRequirable {
public:
    void SetSettingsProvider(IAspectAdaptationSettingsProvider* provider) override {
        settingsProvider = provider;
    }

    // Applies the set written for the group of that name, if there is one.
    void ApplyParametrs(std::string_view groupName) {
        if (TParametrs* set = FindSet(groupName)) ApplyParametrs(*set);
    }
    // Copies the current state of the target into the set of that group (an authoring aid).
    void SaveParametrs(std::string_view groupName) {
        if (TParametrs* set = FindSet(groupName)) SaveParametrs(*set);
    }

    const std::vector<TParametrs>& GroupItems() const { return groupItems; }
    void SetGroupItems(std::vector<TParametrs> items) { groupItems = std::move(items); }

    void BindProperties(engine::PropertyBinder& binder) override {
        nlohmann::json items;
        binder.Json("groupItems", items);
        if (items.is_null()) return;
        if (!items.is_array()) {
            binder.Problem(binder.Describe("groupItems") + ": expected a list of value sets");
            return;
        }
        groupItems.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            ParametrsReader reader(binder, items[i], "groupItems/" + std::to_string(i));
            TParametrs set;
            reader.Common(set);
            ReadParametrs(reader, set);
            reader.Finish();
            groupItems.push_back(std::move(set));
        }
    }

protected:
    virtual void ReadParametrs(ParametrsReader& reader, TParametrs& set) = 0;
    virtual void ApplyParametrs(const TParametrs& set) = 0;
    virtual void SaveParametrs(TParametrs& set) = 0;

    void AspectUpdated(double aspect) override {
        if (settingsProvider == nullptr) return;
        const AspectAdaptationSettings& settings = settingsProvider->Settings();
        const AspectAdaptationSettingsGroup* group = settings.ChooseGroup(aspect);
        // Each step moves to another group; more steps than groups means the fallbacks loop.
        for (std::size_t step = 0; group != nullptr && step <= settings.Groups().size(); ++step) {
            const TParametrs* set = FindSet(group->Name);
            if (set != nullptr && set->Type == BaseComponentParametrs::Types::Custom) {
                ApplyParametrs(*set);
                return;
            }
            group = settings.GetGroup(set != nullptr ? set->FallbackGroupName
                                                     : group->DefaultFallbackGroupName);
        }
    }

private:
    TParametrs* FindSet(std::string_view groupName) {
        for (TParametrs& set : groupItems)
            if (set.GroupName == groupName) return &set;
        return nullptr;
    }

    std::vector<TParametrs> groupItems;
    IAspectAdaptationSettingsProvider* settingsProvider = nullptr;
};

}  // namespace game
