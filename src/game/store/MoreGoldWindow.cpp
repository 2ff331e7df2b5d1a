/*
 * Shows an income booster offer and turns a press of the claim button into the Claimed event.
 * BindProperties has to run before Awake, which subscribes only to a button that is already bound.
 */
#include "game/store/MoreGoldWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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

// From one hour on the seconds are dropped: 3661 seconds read "1h 1m", while 90 seconds read "1m
// 30s".
std::string MoreGoldWindow::DurationText(TimeSpan duration) {
    if (duration >= TimeSpan::FromHours(1))
        return std::to_string(duration.Hours()) + "h " + std::to_string(duration.Minutes()) + "m";
    return std::to_string(duration.Minutes()) + "m " + std::to_string(duration.Seconds()) + "s";
}

void MoreGoldWindow::SetupX2(TimeSpan duration) { Setup("x2", duration); }
void MoreGoldWindow::SetupX4(TimeSpan duration) { Setup("x4", duration); }

// The rate string serves twice, as the argument of the localized description and as the bare
// label.
void MoreGoldWindow::Setup(const char* rate, TimeSpan duration) {
    SetText(descriptionText, LocalizedFormat("MoreGoldWindow_descriptionFormat", {rate}));
    SetText(rateText, rate);
    SetText(timeText, "⏱ " + DurationText(duration));
}

void MoreGoldWindow::SetClaimAvailable(bool available) {
    if (claimButton != nullptr) claimButton->GetNode().SetActive(available);
}

}  // namespace game
