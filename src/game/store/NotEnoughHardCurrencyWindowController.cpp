/*
 * Fills the shortfall window from the model's two market entries and handles its clicks. The free
 * entry is credited and saved here once its video is rewarded, while the paid one is only handed
 * to the purchase initiater. Either entry may be null, in which case its part is not filled and
 * its click does nothing.
 */
#include "game/store/NotEnoughHardCurrencyWindowController.h"

#include "game/data/IHardCurrencyMarketEntryDataReadOnly.h"
#include "game/economy/ICurrencyController.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/IPurchaseInitiater.h"
#include "game/store/IRewardedVideos.h"
#include "game/store/VipHardCurrencyRate.h"

namespace game {

namespace {
constexpr const char* Placement = "store";
}

NotEnoughHardCurrencyWindowController::NotEnoughHardCurrencyWindowController(
    ICurrencyController& currencyController, IGameStatesSaver& gameStatesSaver,
    IPurchaseInitiater& purchaseInitiater, const IVipStateReadOnly& vipController,
    IRewardedVideos* videos, CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack),
      currencyController(currencyController),
      gameStatesSaver(gameStatesSaver),
      purchaseInitiater(purchaseInitiater),
      vipController(vipController),
      videos(videos) {}

void NotEnoughHardCurrencyWindowController::InternalConnectView(NotEnoughHardCurrencyWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const IHardCurrencyMarketEntryDataReadOnly* free = Model().FreeHardCurrencyMarketEntryData;
    const IHardCurrencyMarketEntryDataReadOnly* cash = Model().CashHardCurrencyMarketEntryData;
    if (free != nullptr)
        view.SetFree(free->Reward(), videos != nullptr && videos->CanShow(Placement));
    if (cash != nullptr) {
        // The paid pack shows its reward as worked out with the VIP state, whereas the free one
        // shows and credits its plain reward.
        view.SetCash(VipHardCurrencyRate::PackReward(cash->Reward(), vipController), cash->Price());
        if (!purchaseInitiater.IsInitialized()) view.SetCashUnavailable();
    }
    freeClicked = view.FreeClicked.Subscribe([this, free] {
        if (videos == nullptr || free == nullptr) return;
        videos->Show(
            Placement,
            [this, free] {
                // Credits the same entry that the window showed. The window is not closed
                // afterwards, as the `closed` callback is null.
                currencyController.CurrencyDelta(free->Reward());
                gameStatesSaver.Save();
            },
            nullptr);
    });
    cashClicked = view.CashClicked.Subscribe([this, cash] {
        // Readiness is checked again here because the store's state may have changed since the
        // window was connected.
        if (cash != nullptr && purchaseInitiater.IsInitialized())
            purchaseInitiater.InitiatePurchase(cash->ProductId());
    });
}

void NotEnoughHardCurrencyWindowController::InternalDisconnectView(
    NotEnoughHardCurrencyWindow& view) {
    // Both handlers go before the base class lets the view go, so no click is handled during the
    // disconnect.
    freeClicked.Reset();
    cashClicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
