/*
 * Shows the reward and forwards the plain and the doubled claim as separate events. Awake wires
 * only buttons that BindProperties has already found.
 */
#include "game/store/PiggyBankWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PiggyBankWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("rewardText", rewardText);
    binder.Reference("claimButton", claimButton);
    binder.Reference("claimX2Button", claimX2Button);
}

void PiggyBankWindow::Awake() {
    StoreDialogView::Awake();
    if (claimButton != nullptr)
        claimClick = claimButton->Clicked.Subscribe([this] { ClaimRewardClicked(); });
    if (claimX2Button != nullptr)
        claimX2Click = claimX2Button->Clicked.Subscribe([this] { ClaimX2RewardClicked(); });
}

void PiggyBankWindow::SetReward(const CurrencyValue& value) {
    SetText(rewardText, AmountText(value));
}

// Hides the button's whole node; the plain claim button is not affected.
void PiggyBankWindow::SetX2Available(bool available) {
    if (claimX2Button != nullptr) claimX2Button->GetNode().SetActive(available);
}

}  // namespace game
