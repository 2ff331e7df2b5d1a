#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "game/localization/ILocalizable.h"

namespace engine {
class Node;
class Template;
class Text;
}  // namespace engine

namespace game {

class MissionRewardControl;

// What every mission card shows: the localized title, a time text and the reward icons. The
// select list's cards and the running mission's card build on it.
class MissionDataControl : public engine::Component, public ILocalizable {
public:
    // The title's localization key; the title follows a change of language.
    void SetName(std::string key);
    void SetDurationText(std::string text);
    MissionRewardControl& AddReward();
    void ClearAllRewards();

    void SetLocalizator(ILocalizator* localizator) override;
    // "nameText", "durationText", "rewardParent", "rewardTemplate".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    ILocalizator* Localizator() const { return localizator; }

private:
    void ShowName();

    engine::Text* nameText = nullptr;
    engine::Text* durationText = nullptr;
    engine::Node* rewardParent = nullptr;
    const engine::Template* rewardTemplate = nullptr;
    std::vector<MissionRewardControl*> rewards;  // shown, owned by the scene
    ILocalizator* localizator = nullptr;
    engine::Subscription languageChanged;
    std::string nameKey;
};

}  // namespace game
