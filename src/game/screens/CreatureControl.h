#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Button;
class Node;
class Image;
class Text;
}  // namespace engine

namespace game {

class AdsButtonControl;

// One row of the creatures shop: the creature's picture, name, income and bought count, and
// its soft and hard price buttons, and on the newest creature a button that gives it for a video.
// Rows are reused as the list scrolls; `RowIndex` says which creature the row shows now.
class CreatureControl final : public LocalizationControlBase, public ICurrencyFormaterRequirable {
public:
    engine::Event<CreatureControl&> SoftCurrencyButtonClicked;
    engine::Event<CreatureControl&> HardCurrencyButtonClicked;
    engine::Event<CreatureControl&> AdsButtonClicked;

    void SetCurrencyFormater(ICurrencyFormater* formater) override { currencyFormater = formater; }

    void SetData(const std::string& sprite, const std::string& nameKey,
                 const CurrencyValue& moneyIncome);
    void SetSoftCurrencyPrice(const CurrencyValue& price);
    void SetHardCurrencyPrice(const CurrencyValue& price);
    // The prices the row shows now: what a click on its buttons may charge.
    const CurrencyValue& ShownSoftCurrencyPrice() const { return shownSoftPrice; }
    const CurrencyValue& ShownHardCurrencyPrice() const { return shownHardPrice; }
    void SetBuyedCount(int count);
    // The tutorial's hand on the soft price, for the first purchase.
    void SetActiveTutorial(bool isActive);
    void SetActiveAdsButton(bool isActive);
    // The seconds left while the advertisement buttons cool down, else its ready text.
    void SetAdsDelay(TimeSpan delay);
    bool AdsButtonShown() const;
    AdsButtonControl& AdsButton() const { return *adsButton; }

    // The hand on the coin price while the first purchase is taught, and that price's button.
    const engine::Node& TutorialPointer() const { return *softCurrencyBuyTutorialGroup; }
    const engine::Node& SoftCurrencyPriceButton() const;

    std::size_t RowIndex() const { return rowIndex; }
    void SetRowIndex(std::size_t index) { rowIndex = index; }

    // "iconImage", "nameText", "incomeText", "buyedCountText", "softCurrencyPriceButton",
    // "softCurrencyPriceText", "hardCurrencyPriceButton", "hardCurrencyPriceText", "adsButton",
    // "softCurrencyBuyTutorialGroup".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    std::string Format(const CurrencyValue& value) const;

    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Text* buyedCountText = nullptr;
    engine::Button* softCurrencyPriceButton = nullptr;
    engine::Node* softCurrencyBuyTutorialGroup = nullptr;
    engine::Text* softCurrencyPriceText = nullptr;
    engine::Button* hardCurrencyPriceButton = nullptr;
    engine::Text* hardCurrencyPriceText = nullptr;
    AdsButtonControl* adsButton = nullptr;
    ICurrencyFormater* currencyFormater = nullptr;
    CurrencyValue shownSoftPrice;
    CurrencyValue shownHardPrice;
    std::size_t rowIndex = 0;
};

}  // namespace game
