/*
 * Credits the reward held in the model, once for a plain claim or doubled for a watched video, and
 * saves right after each credit. Connecting the view fills it and subscribes both buttons, and
 * disconnecting drops those subscriptions again. The plain claim goes through Claim, while the
 * video path keeps its own record of what has been paid.
 */
#include "game/store/PiggyBankWindowController.h"

#include <memory>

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
    claimClicked = view.ClaimRewardClicked.Subscribe([this] {
        Claim(1);
        Close();
    });
    claimX2Clicked = view.ClaimX2RewardClicked.Subscribe([this] {
        if (videos == nullptr) return;
        // The offline amount is the player's either way: a video that does not pay leaves
        // the plain amount, one that pays doubles it, even when its reward comes after the
        // closing (this controller may be gone by then).
        auto paid = std::make_shared<int>(0);
        // The services are captured directly and the reward is copied, so payUpTo can still pay
        // without reading anything from this controller.
        ICurrencyController& currency = currencyController;
        IGameStatesSaver& saver = gameStatesSaver;
        const CurrencyValue reward = Model();
        // Credits only what is still missing up to the multiplier, so the two video callbacks may
        // come in either order. Reward first: 2 - 0 pays double and the closing's payUpTo(1)
        // returns early. Closing first: 1 - 0 pays the plain amount, and a late reward adds 2 - 1.
        const auto payUpTo = [paid, &currency, &saver, reward](int multiplier) {
            if (*paid >= multiplier) return;
            currency.CurrencyDelta(
                {reward.Currency, reward.Value * BigInteger(multiplier - *paid)});
            *paid = multiplier;
            saver.Save();
        };
        videos->Show(
            Placement, [payUpTo] { payUpTo(2); },
            [this, payUpTo] {
                payUpTo(1);
                Close();
            });
    });
}

void PiggyBankWindowController::InternalDisconnectView(PiggyBankWindow& view) {
    claimClicked.Reset();
    claimX2Clicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void PiggyBankWindowController::Claim(int multiplier) {
    currencyController.CurrencyDelta({Model().Currency, Model().Value * BigInteger(multiplier)});
    gameStatesSaver.Save();
}

}  // namespace game
