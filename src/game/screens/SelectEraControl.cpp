/*
 * Shows one era as a picture, a localized name and a toggle, and passes the toggle's changes on
 * with a reference to itself, so one handler can tell several cards apart. The name key and the
 * localizator may arrive in either order: each setter ends in ShowName, which writes the text once
 * both are there.
 */
#include "game/screens/SelectEraControl.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localization/ILocalizator.h"

namespace game {

void SelectEraControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("icon", icon);
    binder.Reference("nameText", nameText);
    binder.Reference("toggle", toggle);
}

void SelectEraControl::Awake() {
    subscriptions.push_back(
        toggle->ValueChanged.Subscribe([this](bool isOn) { OnValueChanged.Raise(*this, isOn); }));
}

void SelectEraControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    // Drops the previous localizator's subscription first; when null is passed, nothing replaces
    // it.
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] { ShowName(); });
    ShowName();
}

void SelectEraControl::SetEra(const engine::Sprite* picture, const std::string& key) {
    icon->SetSprite(picture);
    nameKey = key;
    ShowName();
}

void SelectEraControl::SetToggleGroup(engine::ToggleGroup& toggleGroup) {
    toggle->SetGroup(&toggleGroup);
}

void SelectEraControl::ShowName() {
    if (nameKey.empty() || Localizator() == nullptr) return;
    std::string name;
    Localizator()->LocalizeText(nameKey, name);
    nameText->SetText(std::move(name));
}

}  // namespace game
