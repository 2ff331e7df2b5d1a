#pragma once

#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/services/RateUsWindow.h"
#include "game/services/RateUsWindowModel.h"

namespace platform {
class UrlOpener;
}

namespace game {

class IGameStatesSaver;
class IRateUsStateProvider;

// The star rating: a rating of at least the model's stars opens the store page and marks the
// game rated (saved); any rating closes the window, as do its close button and the back key.
class RateUsWindowController final
    : public DialogWindowControllerBase<RateUsWindowModel, RateUsWindow> {
public:
    RateUsWindowController(IRateUsStateProvider& rateUsStates, IGameStatesSaver& gameStatesSaver,
                           CallbackStack& cancelStack, platform::UrlOpener& urlOpener)
        : DialogWindowControllerBase(cancelStack),
          rateUsStates(rateUsStates),
          gameStatesSaver(gameStatesSaver),
          urlOpener(urlOpener) {}

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(RateUsWindow& view) override;
    void InternalDisconnectView(RateUsWindow& view) override;

private:
    void RatedHandler(int rate);

    IRateUsStateProvider& rateUsStates;
    IGameStatesSaver& gameStatesSaver;
    platform::UrlOpener& urlOpener;
    engine::Subscription rated;
};

}  // namespace game
