#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "game/localization/ILocalizable.h"

namespace game {

class ILocalizator;

// A component that shows localized text: while it is active and has a localizator it follows
// LanguageChanged and updates, and it updates at once on becoming active, so a control shown
// after a language change already reads in the new language.
class LocalizationComponentBase : public engine::Component, public ILocalizable {
public:
    void SetLocalizator(ILocalizator* localizator) override;
    ILocalizator* Localizator() const { return localizator; }

    virtual void UpdateLocalize() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    ILocalizator* localizator = nullptr;
    engine::Subscription languageChanged;
};

}  // namespace game
