/*
 * Fills one upgrade row, whose parts are set independently: SetDataInfo the texts and icon, the
 * three upgrade-info methods the value area, SetPrice and HidePriceButton the price area. Within
 * an area the methods replace one another by switching groups on and off, so the last call decides
 * what is seen. The localization keys are stored so that the texts can be made again when the
 * language changes.
 */
#include "game/screens/UpgradeControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/CurrencyValue.h"
#include "game/localization/ILocalizator.h"

namespace game {

void UpgradeControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("buyButton", buyButton);
    binder.Reference("priceText", priceText);
    binder.Reference("priceIcon", priceIcon);
    binder.Reference("maxGroup", maxGroup);
    binder.Reference("iconParent", iconParent);
    binder.Reference("nameText", nameText);
    binder.Reference("descriptionText", descriptionText);
    binder.Reference("notBuyedGroup", notBuyedGroup);
    binder.Reference("buyedGroup", buyedGroup);
    binder.Reference("fromUpgradeText", fromUpgradeText);
    binder.Reference("arrowGroup", arrowGroup);
    binder.Reference("toUpgradeText", toUpgradeText);
    binder.Value("softIcon", softIcon);
    binder.Value("hardIcon", hardIcon);
}

void UpgradeControl::Awake() {
    // The row passes itself along, so one handler can serve many rows and still know which was
    // tapped.
    buyButton->Clicked.Subscribe([this] { BuyButtonClicked.Raise(*this); }).Release();
}

void UpgradeControl::SetDataInfo(const std::string& name, const std::string& description,
                                 const std::string& iconTemplate) {
    nameKey = name;
    descriptionKey = description;
    ShowTexts();
    // Filling the row again replaces the icon; without this the old one would stay under
    // iconParent beside the new.
    if (iconObject != nullptr) iconObject->Destroy();
    iconObject =
        &GetScene().Instantiate(GetApp().GetResources().LoadTemplate(iconTemplate), iconParent);
}

// Without a localizator both texts become empty; the raw keys are not shown.
void UpgradeControl::ShowTexts() {
    std::string text;
    if (Localizator() != nullptr) Localizator()->LocalizeText(nameKey, text);
    nameText->SetText(std::move(text));
    // A moved-from string has unspecified content, so it is emptied before it is used for the
    // description.
    text.clear();
    if (Localizator() != nullptr) Localizator()->LocalizeText(descriptionKey, text);
    descriptionText->SetText(std::move(text));
}

void UpgradeControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    // Drops the subscription to the previous localizator first, so a null one leaves the row with
    // none.
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] {
            // Until SetDataInfo has stored the keys there is nothing to translate.
            if (!nameKey.empty()) ShowTexts();
        });
}

void UpgradeControl::SetUpgradeInfo(const std::string& from, const std::string& to) {
    notBuyedGroup->SetActive(false);
    buyedGroup->SetActive(true);
    // The arrow and the second value are switched on again here because SetMaxUpgradeInfo may have
    // hidden them.
    arrowGroup->SetActive(true);
    toUpgradeText->GetNode().SetActive(true);
    fromUpgradeText->SetText(from);
    toUpgradeText->SetText(to);
    RebuildLayout();
}

void UpgradeControl::SetMaxUpgradeInfo(const std::string& from) {
    notBuyedGroup->SetActive(false);
    buyedGroup->SetActive(true);
    arrowGroup->SetActive(false);
    toUpgradeText->GetNode().SetActive(false);
    fromUpgradeText->SetText(from);
    RebuildLayout();
}

void UpgradeControl::SetNotBuyedUpgradeInfo() {
    notBuyedGroup->SetActive(true);
    buyedGroup->SetActive(false);
    RebuildLayout();
}

// Swaps the button for the max mark; SetPrice swaps them back, so the two are not shown together.
void UpgradeControl::HidePriceButton() {
    buyButton->GetNode().SetActive(false);
    maxGroup->SetActive(true);
}

void UpgradeControl::SetPrice(const CurrencyValue& price) {
    buyButton->GetNode().SetActive(true);
    maxGroup->SetActive(false);
    // Without a formater the price is still shown, as the plain number.
    priceText->SetText(currencyFormater != nullptr ? currencyFormater->Format(price.Value)
                                                   : price.Value.ToString());
    // Any currency but "Hard" gets the soft icon.
    priceIcon->SetSprite(
        &GetApp().GetResources().Sprites().Get(price.Currency == "Hard" ? hardIcon : softIcon));
}

bool UpgradeControl::PriceButtonShown() const { return buyButton->GetNode().ActiveSelf(); }

// Called after the texts and groups change, so that the new sizes are laid out at once. The layout
// is the grandparent of fromUpgradeText, which must therefore sit at least two levels deep; a
// grandparent without a rectangle is left alone.
void UpgradeControl::RebuildLayout() {
    if (engine::RectTransform* layout =
            fromUpgradeText->GetNode().Parent()->Parent()->AttachedRectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

}  // namespace game
