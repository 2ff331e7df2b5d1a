/*
 * Fills the offer window with the creature's name, count and picture, and keeps the name key so
 * that the name can be translated again when the language changes.
 */
#include "game/offers/MultiplyBonusOfferWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void MultiplyBonusOfferWindow::BindProperties(engine::PropertyBinder& binder) {
    OfferWindowBase::BindProperties(binder);
    binder.Reference("nameText", nameText);
    binder.Reference("countText", countText);
    binder.References("creatureImages", creatureImages);
}

void MultiplyBonusOfferWindow::SetLocalizator(ILocalizator* localizator) {
    OfferWindowBase::SetLocalizator(localizator);
    // Drops the subscription to the previous localizator, also when the new one is null.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] {
        // The key is empty until Setup has run, so an earlier language change has nothing to
        // translate.
        if (!nameKey.empty()) SetText(nameText, Localized(nameKey));
    });
}

void MultiplyBonusOfferWindow::Setup(const std::string& key, int count,
                                     const engine::Sprite* sprite) {
    nameKey = key;
    SetText(nameText, Localized(nameKey));
    SetText(countText, "X" + std::to_string(count));
    for (engine::Image* image : creatureImages) {
        if (image == nullptr) continue;
        image->SetSprite(sprite);
        // Follows SetSprite because the native size is taken from the sprite.
        image->SetNativeSize();
    }
}

}  // namespace game
