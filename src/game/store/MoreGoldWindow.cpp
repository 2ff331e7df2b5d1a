/*
 * Shows the offer of an income booster and forwards the claim click as the Claimed event. SetupX2
 * and SetupX4 differ only in the rate text they hand to Setup, and the booster itself is granted
 * by whoever handles Claimed.
 */
#include "game/store/MoreGoldWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"

namespace game {

void MoreGoldWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("descriptionText", descriptionText);
    binder.Reference("rateText", rateText);
    binder.Reference("timeText", timeText);
    binder.Reference("claimButton", claimButton);
}

void MoreGoldWindow::Awake() {
    StoreDialogView::Awake();
    if (claimButton != nullptr) claimClick = claimButton->Clicked.Subscribe([this] { Claimed(); });
}

void MoreGoldWindow::SetupX2(TimeSpan duration) { Setup("x2", duration); }
void MoreGoldWindow::SetupX4(TimeSpan duration) { Setup("x4", duration); }

// The rate appears twice, inside the localized description and alone in rateText, so both come
// from the same argument and cannot disagree.
void MoreGoldWindow::Setup(const char* rate, TimeSpan duration) {
    SetText(descriptionText, LocalizedFormat("MoreGoldWindow_descriptionFormat", {rate}));
    SetText(rateText, rate);
    SetText(timeText, "⏱ " + TimeSpanTexts::Duration(duration, Services().localizator));
}

void MoreGoldWindow::SetClaimAvailable(bool available) {
    if (claimButton != nullptr) claimButton->GetNode().SetActive(available);
}

}  // namespace game
