#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

// The desktop store's payment sheet: what is bought, its price, for a subscription its terms
// (the free days and how often it is paid), buy and cancel.
class PurchaseConfirmationWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "PurchaseConfirmationWindow", .onTop = true, .dialog = true};

    engine::Event<> BuyClicked;

    void SetProduct(std::string_view nameKey, const std::string& price);
    // A product paid once (no period) shows no terms.
    void SetTerms(const std::string& price, int periodDays, int freeTrialDays);
    // "productText", "priceText", "termsText", "buyButton" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* productText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* termsText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Subscription buyClick;
};

}  // namespace game
