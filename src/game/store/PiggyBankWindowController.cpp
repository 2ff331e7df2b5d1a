/*
 * Pays out the reward held in the model, either at once or doubled through a video. Both routes
 * end in Claim, which credits and saves, and both close the window.
 */
#include "game/store/PiggyBankWindowController.h"

#include "game/economy/ICurrencyController.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/IRewardedVideos.h"

namespace game {

namespace {
constexpr const char* Placement = "moneybox";
}

PiggyBankWindowController::PiggyBankWindowController(ICurrencyController& currencyController,
                                                     IGameStatesSaver& gameStatesSaver,
                                                     IRewardedVideos* videos,
                                                     CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack),
      currencyController(currencyController),
      gameStatesSaver(gameStatesSaver),
      videos(videos) {}

void PiggyBankWindowController::InternalConnectView(PiggyBankWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.SetReward(Model());
    view.SetX2Available(videos != nullptr && videos->CanShow(Placement));
    // Claims before closing, so the reward is credited and saved while the model is still in use
    // by the open window.
    claimClicked = view.ClaimRewardClicked.Subscribe([this] {
        Claim(1);
        Close();
    });
    claimX2Clicked = view.ClaimX2RewardClicked.Subscribe([this] {
        if (videos == nullptr) return;
        // Claim(2) hangs on the reward callback and Close on the other, so closing alone credits
        // nothing.
        videos->Show(
            Placement, [this] { Claim(2); }, [this] { Close(); });
    });
}

void PiggyBankWindowController::InternalDisconnectView(PiggyBankWindow& view) {
    claimClicked.Reset();
    claimX2Clicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

// A model value of 500 credits 500 with multiplier 1 and 1000 with 2. The product is computed as
// BigInteger, so large rewards do not overflow.
void PiggyBankWindowController::Claim(int multiplier) {
    currencyController.CurrencyDelta({Model().Currency, Model().Value * BigInteger(multiplier)});
    gameStatesSaver.Save();
}

}  // namespace game
