/*
 * Listens for a rating while a view is connected, and saves the rated mark before closing the
 * window.
 */
#include "game/services/RateUsWindowController.h"

#include "game/states/IGameStatesSaver.h"
#include "game/states/IRateUsStateProvider.h"
#include "platform/links/UrlOpener.h"

namespace game {

void RateUsWindowController::InternalConnectView(RateUsWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    rated = view.Rated.Subscribe([this](int rate) { RatedHandler(rate); });
}

void RateUsWindowController::InternalDisconnectView(RateUsWindow& view) {
    rated.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void RateUsWindowController::RatedHandler(int rate) {
    // The threshold is one below the model's number: with MinStarsOpenUrl at 4, a rate of 3 opens
    // the page and 2 only closes.
    if (rate >= Model().MinStarsOpenUrl - 1) {
        urlOpener.Open(Model().AppUrl);
        rateUsStates.SetRated(true);
        gameStatesSaver.Save();
    }
    Close();
}

}  // namespace game
