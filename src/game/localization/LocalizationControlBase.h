#pragma once

#include "engine/scene/Component.h"
#include "game/localization/ILocalizable.h"

namespace game {

class ILocalizator;

// Base of the controls that localize their own texts from data (creature, planet and upgrade
// cards): it keeps the localizator its window hands it.
class LocalizationControlBase : public engine::Component, public ILocalizable {
public:
    void SetLocalizator(ILocalizator* newLocalizator) override { localizator = newLocalizator; }

protected:
    ILocalizator* Localizator() const { return localizator; }

private:
    ILocalizator* localizator = nullptr;
};

}  // namespace game
