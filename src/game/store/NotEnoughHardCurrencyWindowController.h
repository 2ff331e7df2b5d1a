#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"

namespace game {

class ICurrencyController;
class IGameStatesSaver;
class IHardCurrencyMarketEntryDataReadOnly;
class IPurchaseInitiater;
class IRewardedVideos;
class IVipStateReadOnly;

// The two entries the shortfall window offers.
struct NotEnoughHardCurrencyWindowModel {
    const IHardCurrencyMarketEntryDataReadOnly* FreeHardCurrencyMarketEntryData = nullptr;
    const IHardCurrencyMarketEntryDataReadOnly* CashHardCurrencyMarketEntryData = nullptr;
};

// The hard-currency shortfall window: a free gift for a "store" video (credited as it is, no
// VIP boost) and one paid pack (shown VIP-boosted; the purchase is granted by the store's
// grants like any pack). The window stays open after either.
class NotEnoughHardCurrencyWindowController final
    : public DialogWindowControllerBase<NotEnoughHardCurrencyWindowModel,
                                        NotEnoughHardCurrencyWindow> {
public:
    NotEnoughHardCurrencyWindowController(ICurrencyController& currencyController,
                                          IGameStatesSaver& gameStatesSaver,
                                          IPurchaseInitiater& purchaseInitiater,
                                          const IVipStateReadOnly& vipController,
                                          IRewardedVideos* videos, CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(NotEnoughHardCurrencyWindow& view) override;
    void InternalDisconnectView(NotEnoughHardCurrencyWindow& view) override;

private:
    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
    IPurchaseInitiater& purchaseInitiater;
    const IVipStateReadOnly& vipController;
    IRewardedVideos* videos;
    engine::Subscription freeClicked;
    engine::Subscription cashClicked;
};

}  // namespace game
