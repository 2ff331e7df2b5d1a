#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

// The desktop store's payment sheet: what is bought, its price, buy and cancel.
class PurchaseConfirmationWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "PurchaseConfirmationWindow", .onTop = true, .dialog = true};

    engine::Event<> BuyClicked;

    void SetProduct(std::string_view nameKey, const std::string& price);
    // "productText", "priceText", "buyButton" and the dialog's "closeButtons" (cancel).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* productText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Subscription buyClick;
};

}  // namespace game
