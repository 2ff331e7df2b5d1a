#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/IUpdatable.h"
#include "game/store/IStoreWindows.h"
#include "game/world/IPiggyBankWindow.h"

namespace game {

class CallbackStack;
class DailyVipRewardWindowController;
class GuiController;
class IBoosterControllersProvider;
class MoreGoldData;
class ICurrencyController;
class IGameStatesSaver;
class IInterstitionController;
class IMarketDataReadOnly;
class IRewardedVideos;
class MarketWindowController;
class MoreGoldWindowController;
class NotEnoughHardCurrencyWindowController;
class PiggyBankWindowController;
class PurchaseManager;
class VipController;
class VipWindowController;

// Owns the controllers of the store's windows and opens them: the market, the VIP window, the
// shortfall window, the daily VIP reward and the piggy bank (the world's window for time away).
// The market opens once the world's boosters are connected. Stepped every frame, it offers the
// daily VIP reward when the in-game day turns while the game runs.
class StoreWindows final : public IStoreWindows, public IPiggyBankWindow, public IUpdatable {
public:
    struct Services {
        GuiController& guiController;
        CallbackStack& cancelStack;
        const IMarketDataReadOnly& marketData;
        ICurrencyController& currencyController;
        IGameStatesSaver& gameStatesSaver;
        PurchaseManager& purchaseManager;
        VipController& vipController;
        const MoreGoldData& moreGoldData;
    };

    explicit StoreWindows(Services services);
    ~StoreWindows() override;

    // The boosters the market sells; the market opens from then on.
    void ConnectBoosters(IBoosterControllersProvider& boosters);
    // Where the video entries ask for videos; until given they are hidden.
    void SetRewardedVideos(IRewardedVideos* videos);
    // Closing the market or the VIP window offers an interstitial from then on.
    void SetInterstitionController(IInterstitionController* interstitionController);
    // Shows the daily VIP reward now if due, whenever VIP starts from now on, and each time a
    // new in-game day begins while the game runs (UpdateProcess).
    void OfferDailyVipReward();
    void UpdateProcess() override;

    void ShowMarket(MarketWindowSection section) override;
    void ShowNotEnoughHardCurrencyWindow() override;
    void ShowVipWindow() override;
    void ShowDailyVipRewardWindow() override;
    // x4 while the x2 income booster runs, else x2, each for its authored duration.
    void ShowMoreGoldWindow() override;
    void ShowPiggyBank(const CurrencyValue& amount) override;

    MarketWindowController* Market() const { return market.get(); }
    NotEnoughHardCurrencyWindowController& Shortfall() const { return *shortfall; }

private:
    void MakeShortfall();

    Services services;
    IRewardedVideos* videos = nullptr;
    IInterstitionController* interstitions = nullptr;
    std::unique_ptr<MarketWindowController> market;
    std::unique_ptr<VipWindowController> vipWindow;
    std::unique_ptr<NotEnoughHardCurrencyWindowController> shortfall;
    std::unique_ptr<DailyVipRewardWindowController> dailyVipReward;
    std::unique_ptr<MoreGoldWindowController> moreGold;
    std::vector<std::unique_ptr<PiggyBankWindowController>> piggyBanks;
    IBoosterControllersProvider* boosters = nullptr;
    engine::Subscription vipStarted;
};

}  // namespace game
