/*
 * Keeps one controller for each store window, apart from the piggy bank, and opens a window by
 * loading its controller's model where it has one and handing the controller to the GuiController.
 * The VIP, daily reward and shortfall controllers exist from construction, while the market and
 * more gold wait for ConnectBoosters. Rewarded videos are passed to controllers as they are made,
 * so a new video source means making controllers again. Most Show methods do nothing while their
 * window is open, so repeated calls are harmless.
 */
#include "game/store/StoreWindows.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/data/IMarketDataReadOnly.h"
#include "game/data/MoreGoldData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/gui/GuiController.h"
#include "game/store/DailyVipRewardWindowController.h"
#include "game/store/MarketWindowController.h"
#include "game/store/MoreGoldWindowController.h"
#include "game/store/NotEnoughHardCurrencyWindowController.h"
#include "game/store/PiggyBankWindowController.h"
#include "game/store/PurchaseManager.h"
#include "game/store/VipController.h"
#include "game/store/VipWindowController.h"

namespace game {

StoreWindows::StoreWindows(Services services) : services(services) {
    vipWindow = std::make_unique<VipWindowController>(services.vipController, services.cancelStack);
    dailyVipReward = std::make_unique<DailyVipRewardWindowController>(
        services.vipController, services.currencyController, services.gameStatesSaver,
        services.cancelStack);
    // Comes after the services are stored, since it reads them from the member. No video source is
    // known yet, so this first controller gets null.
    MakeShortfall();
}

// Defined here because the header only forward-declares the controllers, and unique_ptr needs
// their full types to delete them.
StoreWindows::~StoreWindows() = default;

// Replaces any earlier controller, so a caller must first make sure that its window is closed.
void StoreWindows::MakeShortfall() {
    shortfall = std::make_unique<NotEnoughHardCurrencyWindowController>(
        services.currencyController, services.gameStatesSaver, services.purchaseManager,
        services.vipController, videos, services.cancelStack);
    // The free gift is the market's video pack, the paid one its second pack.
    const auto& packs = services.marketData.HardCurrencyMarketEntryDatas();
    // With three packs the paid gift is packs[1], with a single pack it is packs[0], and with none
    // it is null. The model holds pointers into the market data, which must therefore stay in
    // place.
    shortfall->LoadModel({
        .FreeHardCurrencyMarketEntryData = &services.marketData.HardCurrencyAdsMarketEntryData(),
        .CashHardCurrencyMarketEntryData =
            packs.size() > 1 ? &packs[1] : (packs.empty() ? nullptr : &packs[0]),
    });
}

// May run more than once: SetRewardedVideos calls it again with the remembered provider to rebuild
// both controllers.
void StoreWindows::ConnectBoosters(IBoosterControllersProvider& provider) {
    boosters = &provider;
    moreGold = std::make_unique<MoreGoldWindowController>(provider, services.gameStatesSaver,
                                                          videos, services.cancelStack);
    market = std::make_unique<MarketWindowController>(
        MarketWindowController::Services{
            .storeWindows = *this,
            .marketData = services.marketData,
            .currencyController = services.currencyController,
            .boosters = provider,
            .gameStatesSaver = services.gameStatesSaver,
            .purchaseInitiater = services.purchaseManager,
            .products = services.purchaseManager,
            .vipController = services.vipController,
            .videos = videos,
        },
        services.cancelStack);
    // A new market knows no interstitial controller, so the remembered one is handed over, or null
    // when none has been set yet.
    market->SetInterstitionController(interstitions);
}

void StoreWindows::SetInterstitionController(IInterstitionController* interstitionController) {
    interstitions = interstitionController;
    vipWindow->SetInterstitionController(interstitions);
    // Before the boosters are connected there is no market; ConnectBoosters passes the stored
    // pointer on later.
    if (market != nullptr) market->SetInterstitionController(interstitions);
}

void StoreWindows::SetRewardedVideos(IRewardedVideos* rewardedVideos) {
    videos = rewardedVideos;
    // A shortfall window on screen keeps its controller, since replacing it would destroy the
    // controller under an open view.
    if (!shortfall->HasView()) MakeShortfall();
    if (boosters != nullptr && (market == nullptr || !market->HasView()))
        ConnectBoosters(*boosters);
}

void StoreWindows::OfferDailyVipReward() {
    if (services.vipController.NeedClaimDailyReward()) ShowDailyVipRewardWindow();
    vipStarted = services.vipController.IsSubscribed().SubscribeOnValueChanged(
        [this](const bool& subscribed) {
            // The value also changes when VIP ends, which must not open the window, hence the test
            // of the new value.
            if (subscribed && services.vipController.NeedClaimDailyReward())
                ShowDailyVipRewardWindow();
        });
}

void StoreWindows::UpdateProcess() {
    // The gift is claimed as its window shows, so it is due again only on the next day.
    if (services.vipController.NeedClaimDailyReward()) ShowDailyVipRewardWindow();
}

void StoreWindows::ShowMarket(MarketWindowSection section) {
    if (market == nullptr) {
        spdlog::warn("The market opens once the world is running");
        return;
    }
    // An open market stays as it is: asking for another section does not switch to it.
    if (market->HasView()) return;
    market->LoadModel({section});
    services.guiController.Open<MarketWindow>(*market);
}

void StoreWindows::ShowNotEnoughHardCurrencyWindow() {
    if (shortfall->HasView()) return;
    services.guiController.Open<NotEnoughHardCurrencyWindow>(*shortfall);
}

void StoreWindows::ShowVipWindow() {
    // Also returns silently when VIP cannot be bought, for example while it already runs or before
    // the store is ready.
    if (vipWindow->HasView() || !services.vipController.CanBuyVip().Value()) return;
    services.guiController.Open<VipWindow>(*vipWindow);
}

void StoreWindows::ShowDailyVipRewardWindow() {
    // Start-up, the start of VIP and the frame step can all ask for this window; this test keeps
    // them from opening it twice.
    if (dailyVipReward->HasView()) return;
    services.guiController.Open<DailyVipRewardWindow>(*dailyVipReward);
}

void StoreWindows::ShowMoreGoldWindow() {
    if (moreGold == nullptr) {
        spdlog::warn("More gold opens once the world is running");
        return;
    }
    if (moreGold->HasView()) return;
    const bool x2Runs = boosters->GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x2)
                            .TimeLeftMoreThenZero();
    if (boosters->GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x4)
            .TimeLeftMoreThenZero())
        spdlog::error("X4 booster have time left! Button must be hided");
    moreGold->LoadModel(x2Runs ? MoreGoldWindowModel{BoosterTypes::IncreaseSoftCurrencyIncome_x4,
                                                     services.moreGoldData.X4Duration()}
                               : MoreGoldWindowModel{BoosterTypes::IncreaseSoftCurrencyIncome_x2,
                                                     services.moreGoldData.X2Duration()});
    services.guiController.Open<MoreGoldWindow>(*moreGold);
}

void StoreWindows::ShowPiggyBank(const CurrencyValue& amount) {
    // Each showing has its own controller; those of closed windows go.
    std::erase_if(piggyBanks, [](const auto& controller) { return !controller->HasView(); });
    // Made after the sweep above, which would drop a controller that has no view yet.
    auto controller = std::make_unique<PiggyBankWindowController>(
        services.currencyController, services.gameStatesSaver, videos, services.cancelStack);
    controller->LoadModel(amount);
    services.guiController.Open<PiggyBankWindow>(*controller);
    // Moving the pointer leaves the controller at its address, so the reference given to Open
    // stays valid, also when the vector grows.
    piggyBanks.push_back(std::move(controller));
}

}  // namespace game
