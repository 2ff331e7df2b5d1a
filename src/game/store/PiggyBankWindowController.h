#pragma once

#include "game/foundation/CurrencyValue.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/store/PiggyBankWindow.h"

namespace game {

class ICurrencyController;
class IGameStatesSaver;
class IRewardedVideos;

// The piggy bank for one showing: take the offline reward, or twice it for a "moneybox" video.
// Not cancellable: the back key does nothing while it is open.
class PiggyBankWindowController final
    : public DialogWindowControllerBase<CurrencyValue, PiggyBankWindow> {
public:
    // `videos` may be null (no video, no x2).
    PiggyBankWindowController(ICurrencyController& currencyController,
                              IGameStatesSaver& gameStatesSaver, IRewardedVideos* videos,
                              CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(PiggyBankWindow& view) override;
    void InternalDisconnectView(PiggyBankWindow& view) override;

private:
    void Claim(int multiplier);

    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
    IRewardedVideos* videos;
    engine::Subscription claimClicked;
    engine::Subscription claimX2Clicked;
};

}  // namespace game
