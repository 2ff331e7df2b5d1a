#include "game/screens/CreatureControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
}

void CreatureControl::Awake() {
    softCurrencyPriceButton->Clicked.Subscribe([this] { SoftCurrencyButtonClicked.Raise(*this); })
        .Release();
    hardCurrencyPriceButton->Clicked.Subscribe([this] { HardCurrencyButtonClicked.Raise(*this); })
        .Release();
}

void CreatureControl::SetData(const std::string& sprite, const std::string& nameKey,
                              const CurrencyValue& moneyIncome) {
    iconImage->SetSprite(&GetApp().GetResources().Sprites().Get(sprite));
    std::string text;
    if (Localizator() != nullptr) Localizator()->LocalizeText(nameKey, text);
    nameText->SetText(std::move(text));
    text.clear();
    if (Localizator() != nullptr)
        Localizator()->LocalizeTextFormat("CreaturesWindow_moneyIncomeFormat", Format(moneyIncome),
                                          text);
    incomeText->SetText(std::move(text));
}

void CreatureControl::SetSoftCurrencyPrice(const CurrencyValue& price) {
    softCurrencyPriceText->SetText(Format(price));
}

void CreatureControl::SetHardCurrencyPrice(const CurrencyValue& price) {
    hardCurrencyPriceText->SetText(Format(price));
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

std::string CreatureControl::Format(const CurrencyValue& value) const {
    return currencyFormater != nullptr ? currencyFormater->Format(value.Value)
                                       : value.Value.ToString();
}

}  // namespace game
