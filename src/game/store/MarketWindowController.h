#pragma once

#include <vector>

#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/store/MarketWindow.h"
#include "game/store/MarketWindowSection.h"

namespace game {

class ICurrencyController;
class IBoosterControllersProvider;
class IGameStatesSaver;
class IMarketDataReadOnly;
class IPurchaseInitiater;
class IPurchaseProductsProvider;
class IRewardedVideos;
class IStoreWindows;
class IVipController;

struct MarketWindowModel {
    MarketWindowSection SelectedSection = MarketWindowSection::VIP;
};

// The market: boosters and soft currency for hard currency (a shortfall opens the shortfall
// window and spends nothing), hard-currency packs and "disable_ads" through the store (granted
// by the store's grants, so a pack is never lost when the window is gone), a free pack for a
// "store" video, and the way to the VIP window. Opened scrolled to the model's section.
class MarketWindowController final
    : public InterstitionDialogWindowControllerBase<MarketWindowModel, MarketWindow> {
public:
    struct Services {
        IStoreWindows& storeWindows;
        const IMarketDataReadOnly& marketData;
        ICurrencyController& currencyController;
        IBoosterControllersProvider& boosters;
        IGameStatesSaver& gameStatesSaver;
        IPurchaseInitiater& purchaseInitiater;
        const IPurchaseProductsProvider& products;
        IVipController& vipController;
        IRewardedVideos* videos = nullptr;
    };

    MarketWindowController(Services services, CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(MarketWindow& view) override;
    void InternalDisconnectView(MarketWindow& view) override;

private:
    void UpdateDisableAdsGroup(MarketWindow& view);
    void BuyWithHardCurrency(const CurrencyValue& price, const std::function<void()>& give);

    Services services;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
