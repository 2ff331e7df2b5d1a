#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct CurrencyValue;

// One row of the upgrades window: the upgrade's icon, name and description, its value now and
// after the next level ("10 → 9"), and the price of the next level, or a "max" mark once the
// last level is bought.
class UpgradeControl final : public LocalizationControlBase, public ICurrencyFormaterRequirable {
public:
    engine::Event<UpgradeControl&> BuyButtonClicked;

    void SetCurrencyFormater(ICurrencyFormater* formater) override { currencyFormater = formater; }

    void SetDataInfo(const std::string& nameKey, const std::string& descriptionKey,
                     const std::string& iconTemplate);
    void SetUpgradeInfo(const std::string& from, const std::string& to);
    void SetMaxUpgradeInfo(const std::string& from);
    void SetNotBuyedUpgradeInfo();
    void HidePriceButton();
    void SetPrice(const CurrencyValue& price);
    bool PriceButtonShown() const;

    // "buyButton", "priceText", "priceIcon", "maxGroup", "iconParent", "nameText",
    // "descriptionText", "notBuyedGroup", "buyedGroup", "fromUpgradeText", "arrowGroup",
    // "toUpgradeText"; "softIcon", "hardIcon" (the price's currency pictures).
    void BindProperties(engine::PropertyBinder& binder) override;
    void SetLocalizator(ILocalizator* localizator) override;

protected:
    void Awake() override;

private:
    void ShowTexts();
    void RebuildLayout();

    engine::Button* buyButton = nullptr;
    engine::Text* priceText = nullptr;
    engine::Image* priceIcon = nullptr;
    engine::Node* maxGroup = nullptr;
    engine::Node* iconParent = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Node* notBuyedGroup = nullptr;
    engine::Node* buyedGroup = nullptr;
    engine::Text* fromUpgradeText = nullptr;
    engine::Node* arrowGroup = nullptr;
    engine::Text* toUpgradeText = nullptr;
    std::string softIcon = "UiCoin";
    std::string hardIcon = "UiGem";
    engine::Node* iconObject = nullptr;
    ICurrencyFormater* currencyFormater = nullptr;
    engine::Subscription languageChanged;
    std::string nameKey;
    std::string descriptionKey;
};

}  // namespace game
