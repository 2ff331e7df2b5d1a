/*
 * Fills one reusable shop row and passes its clicks on. The property binder sets the widget
 * pointers, Awake hooks the three buttons, and from then on the setters push data into widgets
 * they use without a null check, so binding has to come first. A click raises the row's own event
 * with the row itself as argument, which lets a listener ask which creature it shows at that
 * moment. Both prices are stored as well as drawn, so a purchase can be compared with what the
 * player saw.
 */
#include "game/screens/CreatureControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsButtonControl.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/CurrencyValue.h"
#include "game/localization/ILocalizator.h"

namespace game {

void CreatureControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("iconImage", iconImage);
    binder.Reference("nameText", nameText);
    binder.Reference("incomeText", incomeText);
    binder.Reference("buyedCountText", buyedCountText);
    binder.Reference("softCurrencyPriceButton", softCurrencyPriceButton);
    binder.Reference("softCurrencyBuyTutorialGroup", softCurrencyBuyTutorialGroup);
    binder.Reference("softCurrencyPriceText", softCurrencyPriceText);
    binder.Reference("hardCurrencyPriceButton", hardCurrencyPriceButton);
    binder.Reference("hardCurrencyPriceText", hardCurrencyPriceText);
    binder.Reference("adsButton", adsButton);
}

void CreatureControl::Awake() {
    softCurrencyPriceButton->Clicked.Subscribe([this] { SoftCurrencyButtonClicked.Raise(*this); })
        .Release();
    hardCurrencyPriceButton->Clicked.Subscribe([this] { HardCurrencyButtonClicked.Raise(*this); })
        .Release();
    adsButton->Clicked.Subscribe([this] { AdsButtonClicked.Raise(*this); }).Release();
}

void CreatureControl::SetData(const std::string& sprite, const std::string& nameKey,
                              const CurrencyValue& moneyIncome) {
    iconImage->SetSprite(&GetApp().GetResources().Sprites().Get(sprite));
    std::string text;
    // Without a localizator the text stays empty, so a reused row loses its former creature's name
    // instead of keeping it.
    if (Localizator() != nullptr) Localizator()->LocalizeText(nameKey, text);
    nameText->SetText(std::move(text));
    // A moved-from string has no guaranteed content; clearing it makes the income text start empty
    // even when no localizator fills it.
    text.clear();
    if (Localizator() != nullptr)
        Localizator()->LocalizeTextFormat("CreaturesWindow_moneyIncomeFormat", Format(moneyIncome),
                                          text);
    incomeText->SetText(std::move(text));
}

void CreatureControl::SetSoftCurrencyPrice(const CurrencyValue& price) {
    // Kept next to the text because a formatted price can't be compared with the one a purchase is
    // about to charge.
    shownSoftPrice = price;
    softCurrencyPriceText->SetText(Format(price));
}

void CreatureControl::SetHardCurrencyPrice(const CurrencyValue& price) {
    shownHardPrice = price;
    hardCurrencyPriceText->SetText(Format(price));
}

const engine::Node& CreatureControl::SoftCurrencyPriceButton() const {
    return softCurrencyPriceButton->GetNode();
}

void CreatureControl::SetActiveTutorial(bool isActive) {
    softCurrencyBuyTutorialGroup->SetActive(isActive);
}

void CreatureControl::SetBuyedCount(int count) {
    std::string text;
    if (Localizator() != nullptr)
        Localizator()->LocalizeTextFormat("CreaturesWindow_buyedCountFormat", count, text);
    buyedCountText->SetText(std::move(text));
}

void CreatureControl::SetActiveAdsButton(bool isActive) {
    adsButton->GetNode().SetActive(isActive);
}

bool CreatureControl::AdsButtonShown() const { return adsButton->GetNode().ActiveSelf(); }

void CreatureControl::SetAdsDelay(TimeSpan delay) {
    // A zero or negative delay counts as ready, so a cool-down that has just run out switches the
    // button to its ready text.
    if (delay > TimeSpan::Zero()) {
        adsButton->SetDelay(delay);
        return;
    }
    std::string text;
    if (Localizator() != nullptr) Localizator()->LocalizeText("CreaturesWindow_ads", text);
    adsButton->SetReadyToUse(text);
}

std::string CreatureControl::Format(const CurrencyValue& value) const {
    // The formater is optional; without one the plain number is shown, with no currency name.
    return currencyFormater != nullptr ? currencyFormater->Format(value.Value)
                                       : value.Value.ToString();
}

}  // namespace game
