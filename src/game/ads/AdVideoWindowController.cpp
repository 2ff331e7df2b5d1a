/*
 * Carries the caller's callback from Play to the moment the view disconnects, which is where the
 * answer is given. Play stores the callback and the model and opens the window, connecting the
 * view starts the card from that model, and disconnecting reads whether it ended.
 */
#include "game/ads/AdVideoWindowController.h"

#include "game/ads/AdsConstants.h"
#include "game/gui/GuiController.h"

namespace game {

AdVideoWindowController::AdVideoWindowController(GuiController& guiController,
                                                 CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack), guiController(guiController) {}

void AdVideoWindowController::Play(const platform::AdVideoShowing& showing,
                                   std::function<void(bool watched)> finished) {
    // A request during a showing is refused as unwatched at once; the running video keeps its own
    // callback.
    if (HasView()) {
        if (finished) finished(false);
        return;
    }
    pendingFinished = std::move(finished);
    // The remainder wraps the turn: with three features the indexes run 0, 1, 2, 0.
    LoadModel({.showing = showing, .featureIndex = playedCount++ % AdVideoFeature::All().size()});
    guiController.Open<AdVideoWindow>(*this);
}

void AdVideoWindowController::InternalConnectView(AdVideoWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.Play(AdVideoFeature::All()[Model().featureIndex], Model().showing.lengthSeconds,
              Model().showing.closesItselfAfter,
              Model().showing.placement != Constants::Ads::Interstition);
    closeDue = view.CloseDue.Subscribe([this] { Close(); });
}

void AdVideoWindowController::InternalDisconnectView(AdVideoWindow& view) {
    const bool watched = view.Ended();
    closeDue.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
    // Emptied before the call, so a callback that leads to another Play cannot have its new
    // callback cleared here.
    std::function<void(bool)> finished = std::move(pendingFinished);
    pendingFinished = nullptr;
    if (finished) finished(watched);
}

}  // namespace game
