/*
 * Presents the two ways out of a shortfall, a free reward and a paid pack, and reports clicks on
 * them as events. It decides nothing itself: the controller supplies the rewards, the price and
 * the availability.
 */
#include "game/store/NotEnoughHardCurrencyWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void NotEnoughHardCurrencyWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("freeControl", freeControl);
    binder.Reference("freeRewardText", freeRewardText);
    binder.Reference("freeButton", freeButton);
    binder.Reference("cashRewardText", cashRewardText);
    binder.Reference("cashPriceText", cashPriceText);
    binder.Reference("cashButton", cashButton);
}

void NotEnoughHardCurrencyWindow::Awake() {
    StoreDialogView::Awake();
    if (freeButton != nullptr) freeClick = freeButton->Clicked.Subscribe([this] { FreeClicked(); });
    if (cashButton != nullptr) cashClick = cashButton->Clicked.Subscribe([this] { CashClicked(); });
}

// The reward text is set even when the control is hidden; `available` affects visibility alone.
void NotEnoughHardCurrencyWindow::SetFree(const CurrencyValue& reward, bool available) {
    SetText(freeRewardText, AmountText(reward));
    if (freeControl != nullptr) freeControl->SetActive(available);
}

void NotEnoughHardCurrencyWindow::SetCash(const CurrencyValue& reward, const std::string& price) {
    SetText(cashRewardText, AmountText(reward));
    SetText(cashPriceText, price);
}

// Overwrites the price text, so it has to be called after SetCash, which would otherwise put the
// price back. The button stays disabled, as SetCash does not enable it again.
void NotEnoughHardCurrencyWindow::SetCashUnavailable() {
    SetText(cashPriceText, Localized("MarketWindow_storeUnavailable"));
    if (cashButton != nullptr) cashButton->SetInteractable(false);
}

}  // namespace game
