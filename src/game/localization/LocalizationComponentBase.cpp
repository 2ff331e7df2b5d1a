/*
 * Keeps at most one subscription to the language event. Both SetLocalizator and OnEnable reach
 * Follow, which replaces the subscription and refreshes the text.
 */
#include "game/localization/LocalizationComponentBase.h"

#include "game/localization/ILocalizator.h"

namespace game {

void LocalizationComponentBase::SetLocalizator(ILocalizator* newLocalizator) {
    // Dropped even while inactive, since it belongs to the previous localizator.
    languageChanged.Reset();
    localizator = newLocalizator;
    if (IsAwake() && IsActiveAndEnabled()) Follow();
}

void LocalizationComponentBase::OnEnable() { Follow(); }

void LocalizationComponentBase::OnDisable() { languageChanged.Reset(); }

void LocalizationComponentBase::Follow() {
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] { UpdateLocalize(); });
    UpdateLocalize();
}

}  // namespace game
