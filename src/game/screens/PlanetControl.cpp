/*
 * Shows one planet's entry on the map and keeps its text and place up to date. Setup fills in the
 * picture, price and tap badge, while the name text is written only by ShowName, which Setup,
 * SetLocked and a language change all call. LateUpdate then places the planet from the factor that
 * Setup stored, so a change in the row's width is picked up without another Setup.
 */
#include "game/screens/PlanetControl.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/CurrencyValue.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILocalizator.h"

namespace game {

void PlanetControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("planetGroup", planetGroup);
    binder.Reference("image", image);
    binder.Reference("nameText", nameText);
    binder.Reference("button", button);
    binder.Reference("selectedGroup", selectedGroup);
    binder.Reference("lockedGroup", lockedGroup);
    binder.Reference("tutorialGroup", tutorialGroup);
    binder.Reference("priceText", priceText);
    binder.Reference("tapModificatorGroup", tapModificatorGroup);
    binder.Reference("tapModificatorText", tapModificatorText);
}

// Passes the button's click on with this planet as the argument, so a handler shared by several
// planets can tell which one was tapped.
void PlanetControl::Awake() {
    button->Clicked.Subscribe([this] { Clicked.Raise(*this); }).Release();
}

void PlanetControl::Setup(const std::string& sprite, const std::string& nameKey, float factor,
                          const CurrencyValue& price, int tapModificator) {
    image->SetSprite(&GetApp().GetResources().Sprites().Get(sprite));
    name = nameKey;
    positionFactor = factor;
    // Only the amount is shown, without its currency. The formatter has to be set before Setup,
    // because setting it later does not rewrite this text.
    priceText->SetText(currencyFormater != nullptr ? currencyFormater->Format(price.Value)
                                                   : price.Value.ToString());
    // A multiplier of 1 or less hides the badge; 3 shows it with "x3" after the finger.
    tapModificatorGroup->SetActive(tapModificator > 1);
    if (tapModificator > 1) {
        const FormatArgument args[] = {tapModificator};
        // The finger ties the badge to the map's legend: taps earn that many times more.
        tapModificatorText->SetText(CompositeFormat("👆x{0}", args));
    }
    ShowName();
}

void PlanetControl::SetLocked(bool isLocked) {
    locked = isLocked;
    image->SetColor(isLocked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    lockedGroup->SetActive(isLocked);
    // ShowName reads the locked flag, so it runs after the flag is stored.
    ShowName();
}

void PlanetControl::SetActiveTutorial(bool isActive) { tutorialGroup->SetActive(isActive); }

void PlanetControl::SetSelected(bool isSelected) {
    selected = isSelected;
    selectedGroup->SetActive(isSelected);
}

// The text stays empty, which clears the label, while the planet is locked or no localizator is
// set.
void PlanetControl::ShowName() {
    std::string text;
    if (!locked && Localizator() != nullptr) Localizator()->LocalizeText(name, text);
    nameText->SetText(std::move(text));
}

void PlanetControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    // Drops the subscription to the previous localizator first, so passing null leaves none
    // behind.
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] { ShowName(); });
}

void PlanetControl::LateUpdate() {
    // The planet sits at its share of the row's width, whatever the screen's width is, but
    // never so near an edge that its name or badges are cut.
    const engine::RectTransform* row = GetNode().AttachedRectTransform();
    if (row == nullptr) return;
    const float width = row->Size().x;
    // Capping half at width / 2 keeps the clamp's lower bound from passing its upper one when the
    // planet is wider than the row. With a row of 1000 and a planet of 200, a factor of 0.05 gives
    // 50, raised to 100, and 0.95 gives 950, lowered to 900.
    const float half = std::min(planetGroup->Size().x / 2, width / 2);
    const float x = std::clamp(width * positionFactor, half, width - half);
    if (planetGroup->AnchoredPosition().x != x) planetGroup->SetAnchoredPosition(0, x);
}

}  // namespace game
