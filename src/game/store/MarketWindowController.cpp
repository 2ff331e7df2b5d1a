/*
 * Fills the market window from the market data and turns its clicks into purchases. Goods priced
 * in hard currency go through BuyWithHardCurrency, which charges, gives and saves in one call,
 * while purchases through the store are only started here. The subscriptions made while connecting
 * share one list, cleared on disconnect, because handlers in it hold pointers to the view and
 * references to the market data.
 */
#include "game/store/MarketWindowController.h"

#include "engine/ui/Button.h"
#include "game/data/IMarketDataReadOnly.h"
#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/economy/ICurrencyController.h"
#include "game/services/IAudioManager.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/IPurchaseInitiater.h"
#include "game/store/IPurchaseProductsProvider.h"
#include "game/store/IRewardedVideos.h"
#include "game/store/IStoreWindows.h"
#include "game/store/IVipController.h"
#include "game/store/PurchaseConstants.h"
#include "game/store/VipHardCurrencyRate.h"

namespace game {

namespace {
// Passed both when asking whether a video can be shown and when showing it, so the two calls
// concern the same placement.
constexpr const char* Placement = "store";
}

MarketWindowController::MarketWindowController(Services services, CallbackStack& cancelStack)
    : InterstitionDialogWindowControllerBase(cancelStack), services(services) {}

// `give` runs only after the price has been taken, and the save follows both, so the charge and
// the goods are saved together. A price of 50 is applied as a delta of -50.
void MarketWindowController::BuyWithHardCurrency(const CurrencyValue& price,
                                                 const std::function<void()>& give) {
    if (!services.currencyController.EnoughtCurrency(price)) {
        services.storeWindows.ShowNotEnoughHardCurrencyWindow();
        return;
    }
    services.currencyController.CurrencyDelta({price.Currency, -price.Value});
    give();
    services.gameStatesSaver.Save();
    // The view may already be disconnected and the audio manager may be absent; the purchase
    // stands either way and only the sound is left out.
    if (View() != nullptr)
        if (IAudioManager* audio = View()->Services().audioManager) audio->PlayBuying();
}

void MarketWindowController::InternalConnectView(MarketWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const IMarketDataReadOnly& market = services.marketData;
    subscriptions.push_back(view.VipButtonClicked.Subscribe([this] {
        Close();
        services.storeWindows.ShowVipWindow();
    }));
    subscriptions.push_back(view.NoAdsButtonClicked.Subscribe([this] {
        if (services.purchaseInitiater.IsInitialized())
            services.purchaseInitiater.InitiatePurchase(Constants::Purchase::DisableAdsProductId);
    }));
    for (const BoosterMarketEntryData& entry : market.BoosterMarketEntryDatas()) {
        engine::Button& buy = view.AddBoosterCard(entry.Icon(), entry.Name(), entry.Description(),
                                                  entry.Duration(), entry.Price());
        // The handler keeps a reference to the entry, not a copy, so the market data must outlive
        // the subscription.
        subscriptions.push_back(buy.Clicked.Subscribe([this, &entry] {
            BuyWithHardCurrency(entry.Price(), [this, &entry] {
                services.boosters.GetBoosterController(entry.Type()).AppendTime(entry.Duration());
            });
        }));
    }
    // Without the store the packs cannot be bought: they say so, and why.
    const bool storeReady = services.purchaseInitiater.IsInitialized();
    for (const HardCurrencyMarketEntryData& pack : market.HardCurrencyMarketEntryDatas()) {
        engine::Button& buy = view.AddHardCurrencyCard(
            pack.Icon(), pack.Name(),
            VipHardCurrencyRate::PackReward(pack.Reward(), services.vipController), pack.Price());
        // A pack marked here gets no click handler. The readiness is read once per connect, so the
        // mark stays until the window is connected again.
        if (!storeReady) {
            view.ShowPackUnavailable(buy);
            continue;
        }
        subscriptions.push_back(buy.Clicked.Subscribe([this, &pack] {
            // Asked again at click time, since storeReady only holds the answer from when the
            // window was connected.
            if (services.purchaseInitiater.IsInitialized())
                services.purchaseInitiater.InitiatePurchase(pack.ProductId());
        }));
    }
    view.SetActiveStoreUnavailableNote(!storeReady);
    // The video pack: its plain reward, shown only while a video can be shown.
    if (services.videos != nullptr && services.videos->CanShow(Placement)) {
        const IHardCurrencyMarketEntryDataReadOnly& free = market.HardCurrencyAdsMarketEntryData();
        engine::Button& watch =
            view.AddHardCurrencyCard(free.Icon(), free.Name(), free.Reward(), "▶");
        subscriptions.push_back(watch.Clicked.Subscribe([this, &free] {
            // The reward is credited and saved in the first callback only. The null second one
            // means nothing is done here when the video closes, so the market stays open.
            services.videos->Show(
                Placement,
                [this, &free] {
                    services.currencyController.CurrencyDelta(free.Reward());
                    services.gameStatesSaver.Save();
                },
                nullptr);
        }));
    }
    for (const SoftCurrencyMarketEntryData& entry : market.SoftCurrencyMarketEntryDatas()) {
        // An income of 200 with a modificator of 5 shows 1000 on the card.
        const BigInteger shown = services.currencyController.SoftCurrencyIncome().Value() *
                                 BigInteger(entry.Modificator());
        engine::Button& buy = view.AddSoftCurrencyCard(entry.Icon(), entry.Name(),
                                                       {CurrencyKeys::Soft, shown}, entry.Price());
        subscriptions.push_back(buy.Clicked.Subscribe([this, &entry] {
            BuyWithHardCurrency(entry.Price(), [this, &entry] {
                // The income of this moment, which may differ from the one shown at opening.
                services.currencyController.CurrencyDelta(
                    {CurrencyKeys::Soft, services.currencyController.SoftCurrencyIncome().Value() *
                                             BigInteger(entry.Modificator())});
            });
        }));
    }
    view.SetDisableAdsPriceText(market.DisableAdsPrice());
    // The scroll happens a frame later, so the group visibility set further down is already in
    // place when the position is worked out.
    view.SelectSection(static_cast<int>(Model().SelectedSection));
    MarketWindow* shown = &view;
    // The event reports purchases of other products too, hence the id test. By then the receipt
    // has been checked, so the refresh can hide the group.
    subscriptions.push_back(services.purchaseInitiater.PurchaseCompleted.Subscribe(
        [this, shown](const platform::StoreProduct& product) {
            if (product.Id() == Constants::Purchase::DisableAdsProductId)
                UpdateDisableAdsGroup(*shown);
        }));
    // The current value is applied first; the subscription then follows later changes while the
    // window is connected.
    view.SetActiveVipGroup(services.vipController.CanBuyVip().Value());
    subscriptions.push_back(services.vipController.CanBuyVip().SubscribeOnValueChanged(
        [shown](const bool& canBuy) { shown->SetActiveVipGroup(canBuy); }));
    UpdateDisableAdsGroup(view);
}

void MarketWindowController::InternalDisconnectView(MarketWindow& view) {
    // Handlers are dropped before the base class disconnects, so a late purchase or VIP change
    // cannot reach the stored view pointer.
    subscriptions.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

// Offers the product only while it can be bought and is not owned: a receipt hides the group. The
// null test must stand before the reads of product, as GetProduct gives none for an id the store
// does not sell.
void MarketWindowController::UpdateDisableAdsGroup(MarketWindow& view) {
    const platform::StoreProduct* product =
        services.products.GetProduct(Constants::Purchase::DisableAdsProductId);
    // Hidden while the store is away: it could not be bought.
    view.SetActiveDisableAdsGroup(services.purchaseInitiater.IsInitialized() &&
                                  product != nullptr && !product->HasReceipt() &&
                                  product->availableToPurchase);
}

}  // namespace game
