/*
 * Shows the daily gift's amount with a plus sign before it.
 */
#include "game/store/DailyVipRewardWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"

namespace game {

void DailyVipRewardWindow::BindProperties(engine::PropertyBinder& binder) {
    // Without the base call the dialog's close buttons would stay unbound.
    StoreDialogView::BindProperties(binder);
    binder.Reference("rewardText", rewardText);
}

void DailyVipRewardWindow::SetReward(const CurrencyValue& value) {
    SetText(rewardText, "+" + AmountText(value));
}

}  // namespace game
