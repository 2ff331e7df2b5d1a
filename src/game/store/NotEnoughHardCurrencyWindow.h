#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace engine {
class Node;
}

namespace game {

// Opens when the player cannot pay a hard-currency price: a free gift for a video (hidden
// while no video can be shown) and one paid hard-currency pack.
class NotEnoughHardCurrencyWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "NotEnoughHardCurrencyWindow", .onTop = true, .dialog = true};

    engine::Event<> FreeClicked;
    engine::Event<> CashClicked;

    void SetFree(const CurrencyValue& reward, bool available);
    void SetCash(const CurrencyValue& reward, const std::string& price);
    // "freeControl", "freeRewardText", "freeButton", "cashRewardText", "cashPriceText",
    // "cashButton" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* freeControl = nullptr;
    engine::Text* freeRewardText = nullptr;
    engine::Button* freeButton = nullptr;
    engine::Text* cashRewardText = nullptr;
    engine::Text* cashPriceText = nullptr;
    engine::Button* cashButton = nullptr;
    engine::Subscription freeClick;
    engine::Subscription cashClick;
};

}  // namespace game
