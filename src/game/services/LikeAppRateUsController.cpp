/*
 * Chains two rating dialogs: StartRate shows the question, and its Accepted event, subscribed to
 * in the constructor, opens the star window.
 */
#include "game/services/LikeAppRateUsController.h"

#include "game/gui/GuiController.h"
#include "game/services/LikeAppDialogWindowController.h"
#include "game/services/RateUsWindowController.h"

namespace game {

LikeAppRateUsController::LikeAppRateUsController(GuiController& guiController,
                                                 LikeAppDialogWindowController& likeApp,
                                                 RateUsWindowController& rateUsWindow)
    : guiController(guiController), likeApp(likeApp), rateUsWindow(rateUsWindow) {
    accepted = likeApp.Accepted.Subscribe([this] {
        // The question closes itself before raising Accepted; a star window that already has a
        // view is not opened again.
        if (!this->rateUsWindow.HasView())
            this->guiController.Open<RateUsWindow>(this->rateUsWindow);
    });
}

void LikeAppRateUsController::StartRate() {
    // A repeated request while the question has a view does nothing.
    if (!likeApp.HasView()) guiController.ShowSimpleDialogWindow(likeApp);
}

}  // namespace game
