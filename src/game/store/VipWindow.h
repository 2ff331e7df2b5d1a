#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

class IVipDataReadOnly;

// Sells the VIP subscription: its three advantages, the trial and price line, the terms.
class VipWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{.resourceName = "VipWindow", .onTop = true, .dialog = true};

    engine::Event<> BuyButtonClicked;

    void SetData(const IVipDataReadOnly& vipData);
    // "softBoostRateText", "hardBoostText", "everyDayHardBonusText", "buttonDescriptionText",
    // "fullDescriptionText", "buyButton" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* softBoostRateText = nullptr;
    engine::Text* hardBoostText = nullptr;
    engine::Text* everyDayHardBonusText = nullptr;
    engine::Text* buttonDescriptionText = nullptr;
    engine::Text* fullDescriptionText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Subscription buyClick;
};

}  // namespace game
