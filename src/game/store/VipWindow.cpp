/*
 * Shows the VIP terms and passes presses of the buy button on as BuyButtonClicked; the purchase
 * itself is left to whoever listens. BindProperties has to fill the pointers before Awake, which
 * skips the click subscription when there is no button. SetData then writes the texts from the VIP
 * data.
 */
#include "game/store/VipWindow.h"

#include <cmath>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/IVipDataReadOnly.h"

namespace game {

void VipWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("softBoostRateText", softBoostRateText);
    binder.Reference("hardBoostText", hardBoostText);
    binder.Reference("everyDayHardBonusText", everyDayHardBonusText);
    binder.Reference("buttonDescriptionText", buttonDescriptionText);
    binder.Reference("fullDescriptionText", fullDescriptionText);
    binder.Reference("buyButton", buyButton);
}

void VipWindow::Awake() {
    StoreDialogView::Awake();
    if (buyButton != nullptr)
        buyClick = buyButton->Clicked.Subscribe([this] { BuyButtonClicked(); });
}

void VipWindow::SetData(const IVipDataReadOnly& vipData) {
    SetText(softBoostRateText, "x" + std::to_string(vipData.SoftCurrencyRate()));
    // The extra percent of a pack: 1.5 shows 50.
    const float rate = vipData.HardCurrencyBoostRate();
    // The small addition makes up for float error before the cast cuts off the fraction: 1.3 is
    // stored slightly low and gives about 29.999995, which would show 29 instead of 30.
    const int extraPercent = static_cast<int>((rate - std::floor(rate)) * 100.0f + 0.0001f);
    SetText(hardBoostText,
            LocalizedFormat("VipWindow_advantage_hardBoostValueFormat", {extraPercent}));
    SetText(everyDayHardBonusText, "+" + vipData.HardCurrencyEveryDayBonus().Value.ToString());
    SetText(buttonDescriptionText,
            LocalizedFormat("VipWindow_priceFormat", {vipData.TrialDays(), vipData.Price()}));
    SetText(fullDescriptionText,
            LocalizedFormat("VipWindow_description", {vipData.TrialDays(), vipData.Price()}));
}

}  // namespace game
