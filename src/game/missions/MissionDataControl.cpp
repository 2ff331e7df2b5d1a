/*
 * Keeps a mission card's title, time text and row of reward icons in step with what callers set.
 * The title is stored as a key, not as text, so ShowName can translate it again when the key, the
 * localizator or the language changes. Icons are instantiated under one parent and remembered in a
 * list, so that a refill can remove the former ones.
 */
#include "game/missions/MissionDataControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"
#include "game/missions/MissionRewardControl.h"

namespace game {

void MissionDataControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("nameText", nameText);
    binder.Reference("durationText", durationText);
    binder.Reference("rewardParent", rewardParent);
    binder.TemplateRef("rewardTemplate", rewardTemplate, true);
}

void MissionDataControl::SetName(std::string key) {
    nameKey = std::move(key);
    ShowName();
}

void MissionDataControl::SetDurationText(std::string text) {
    durationText->SetText(std::move(text));
}

MissionRewardControl& MissionDataControl::AddReward() {
    engine::Node& made = GetScene().Instantiate(*rewardTemplate, rewardParent);
    auto* control = made.GetComponent<MissionRewardControl>();
    rewards.push_back(control);
    return *control;
}

void MissionDataControl::ClearAllRewards() {
    for (MissionRewardControl* reward : rewards) {
        reward->GetNode().SetActive(false);  // out of the row now, gone at the frame's end
        reward->GetNode().Destroy();
    }
    rewards.clear();
}

void MissionDataControl::SetLocalizator(ILocalizator* newLocalizator) {
    localizator = newLocalizator;
    // Let go of the former localizator first: with a null one nothing replaces the subscription,
    // and the old callback would stay connected.
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] { ShowName(); });
    ShowName();
}

void MissionDataControl::ShowName() {
    // Key and localizator may come in either order; whichever arrives second draws the title. An
    // empty key leaves the former text in place.
    if (nameKey.empty() || localizator == nullptr) return;
    nameText->SetText(localizator->Text(nameKey));
}

}  // namespace game
