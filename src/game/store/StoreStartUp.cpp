/*
 * Builds the store during start-up and wires it into the game through the StartUpContext: objects
 * are made in context.owned and their addresses put into context.store, where later steps find
 * them. The steps lean on each other: the VIP controller comes first, the purchase service and
 * manager next, then the grants and windows that refer to both, and FinishStoreStartUp last. The
 * store's answer comes back through the purchase manager's events; success fills the prices and
 * initializes VIP, and either answer ends the wait.
 */
#include "game/store/StoreStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/StarterKitOfferData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/offers/OffersController.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/store/AdvertisementsSwitch.h"
#include "game/store/PurchaseConfirmationWindowController.h"
#include "game/store/PurchaseConstants.h"
#include "game/store/PurchaseGrants.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreWindows.h"
#include "game/store/VipController.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/UniverseController.h"
#include "platform/purchases/DesktopPurchaseService.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/InstallReceiptKey.h"
#include "platform/settings/BuildSettings.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

namespace {

constexpr const char* OutcomeSetting = "DesktopStoreOutcome";

// A product id the store does not know gives NonPriceText instead of an error, so each price field
// gets some text even when the catalogue lacks the product.
std::string PriceOf(const PurchaseManager& purchases, const std::string& productId) {
    const platform::StoreProduct* product = purchases.GetProduct(productId);
    return product != nullptr ? product->localizedPriceString
                              : std::string(Constants::Purchase::NonPriceText);
}

void LogSubscription(const platform::SubscriptionInfo& info) {
    spdlog::debug(
        "VIP subscription {}: purchased {}, next billing {}, subscribed {}, expired {}, "
        "cancelled {}, free trial {}, auto-renewing {}, remaining {} ms, period {} days",
        info.productId, info.purchaseTime, info.expiryTime, info.subscribed, info.expired,
        info.cancelled, info.freeTrial, info.autoRenewing, info.remainingMilliseconds,
        info.periodDays);
}

// The store's price texts into the data the windows show.
void FillPrices(StartUpContext& context) {
    // Runs when the store is ready and again after a language change. It overwrites every price it
    // covers, so running it again is harmless.
    Database& database = *context.database;
    PurchaseManager& purchases = *context.store.purchaseManager;
    database.MarketData().SetDisableAdsPrice(
        PriceOf(purchases, Constants::Purchase::DisableAdsProductId));
    for (HardCurrencyMarketEntryData& pack : database.MarketData().HardCurrencyMarketEntryDatas())
        pack.SetPrice(PriceOf(purchases, pack.ProductId()));
    database.VipData().SetPrice(PriceOf(purchases, Constants::Purchase::VipProductId));
    // The list only supplies the ids; the price goes into whatever GetOfferData returns for that
    // id.
    for (const std::unique_ptr<OfferDataBase>& offer : database.OffersData().OfferDatas())
        database.OffersData()
            .GetOfferData(offer->Id())
            .SetPrice(PriceOf(purchases, offer->ProductId()));
}

// Runs when the manager reports success. The waiting flag drops last, so whoever waits on it finds
// the prices written and VIP initialized.
void PurchaseInitializedHandler(StartUpContext& context) {
    PurchaseManager& purchases = *context.store.purchaseManager;
    FillPrices(context);
    if (const auto info = purchases.SubscriptionInfo()) LogSubscription(*info);
    context.store.vipController->Initialize(purchases);
    context.store.waitingPurchaseService = false;
}

}  // namespace

void CreateVipController(StartUpContext& context) {
    // The data, the states provider and the clock are dereferenced here, so all three must already
    // be in the context. StartPurchaseService needs the result, because its success handler
    // initializes this controller.
    context.store.vipController = &context.owned.Make<VipController>(
        context.database->VipData(), *context.states.vipStatesProvider, *context.time.timeProvider);
}

void StartPurchaseService(StartUpContext& context) {
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
    platform::DesktopPurchaseService::Options options;
    // Prices are written as the player's language writes money, and follow a change of it.
    const auto& language = context.states.settingsStatesProvider->States().SelectedLaunguage();
    // This is only the language at start; later changes reach the service through the subscription
    // at the end of this function.
    options.languageCode = language.Value();
    // The launch option wins over Settings.json, and with neither the option keeps its default.
    // When the launch option is given the setting is not even looked up, so a misspelt value there
    // goes unreported.
    if (context.launchOptions.storeOutcome) {
        options.outcome = *context.launchOptions.storeOutcome;
    } else if (const auto text = settings.Find(OutcomeSetting)) {
        // An unknown text leaves options.outcome at its default and start-up goes on with a
        // warning.
        if (const auto outcome = platform::ParseDesktopStoreOutcome(*text)) {
            options.outcome = *outcome;
        } else {
            spdlog::warn(
                "Settings.json: {} '{}' is none of ask, approve, cancel, fail, "
                "unavailable; the store asks",
                OutcomeSetting, *text);
        }
    }
    // Must exist before the purchase service, which is handed this pointer below.
    context.store.purchaseConfirmation = &context.owned.Make<PurchaseConfirmationWindowController>(
        *context.gui.guiController, context.level.inputController->CancelStack());
    // The receipt key is never shipped: the environment's for development, else the install's own.
    context.store.receiptSigner = &context.owned.Make<platform::HmacReceiptSigner>(
        platform::InstallReceiptKey::Obtain(*context.states.preferenceStore,
                                            platform::BuildSettings::ProcessEnvironment(
                                                platform::InstallReceiptKey::EnvironmentVariable)));
    // The service and the manager below get the same signer object, so both work with one receipt
    // key.
    context.store.purchaseService = &context.owned.Make<platform::DesktopPurchaseService>(
        platform::ProductCatalog::Load(context.app.GetResources().Root() / "Store" /
                                       "Products.json"),
        *context.states.preferenceStore, *context.store.receiptSigner,
        context.store.purchaseConfirmation, options);
    context.store.purchaseManager = &context.owned.Make<PurchaseManager>(
        *context.store.purchaseService, *context.store.receiptSigner,
        context.states.gameStatesProvider->States(), *context.states.gameStatesProvider,
        *context.states.preferenceStore);
    // Set before Initialize, because the handlers below clear it: if the store answered inside
    // that call, setting the flag afterwards would leave it true with nothing left to clear it.
    context.store.waitingPurchaseService = true;
    // The handlers keep this pointer, not a copy, so the context must live as long as they can be
    // called.
    StartUpContext* startUp = &context;
    // Both outcomes are subscribed to before Initialize is called, so an answer given during the
    // call is not missed.
    context.store.purchaseManager->Initialized
        .Subscribe([startUp] { PurchaseInitializedHandler(*startUp); })
        .Release();
    // A failure only ends the wait: this handler writes no prices and does not initialize the VIP
    // controller.
    context.store.purchaseManager->InitializeFailed
        .Subscribe([startUp] { startUp->store.waitingPurchaseService = false; })
        .Release();
    context.store.purchaseManager->Initialize();
    context.store.storeLanguageChanged =
        language.SubscribeOnValueChanged([startUp](const std::string& code) {
            // The service must switch language before the prices are read again, or FillPrices
            // would copy texts in the old language.
            startUp->store.purchaseService->SetLanguage(code);
            // Before the store is ready there is nothing to refresh; the success handler fills the
            // prices later, by then in the new language.
            if (startUp->store.purchaseManager->IsInitialized()) FillPrices(*startUp);
        });
}

void CreatePurchaseGrants(StartUpContext& context) {
    const Database& database = *context.database;
    // The starter kit counts as bought when the offers say so: its saved state, or the store's
    // receipt of the one-time product.
    const OffersController* offers = context.offers.offersController;
    // The offers pointer is copied now, so the offers controller must be in the context before
    // this call; with null the starter kit counts as not bought. Whether the offer was bought is
    // asked each time the function runs, so a later purchase is seen.
    context.store.advertisementsSwitch = &context.owned.Make<AdvertisementsSwitch>(
        *context.store.purchaseManager, *context.store.vipController, [offers] {
            return offers != nullptr &&
                   offers->OfferWasBuyed(offers->GetStarterKitOfferData().Id());
        });
    // Takes the switch made just above, so the two cannot trade places.
    context.store.purchaseGrants = &context.owned.Make<PurchaseGrants>(
        *context.store.purchaseManager, database.MarketData(), *context.economy.currencyController,
        *context.store.vipController, *context.store.advertisementsSwitch);
}

void OpenStoreWindows(StartUpContext& context) {
    context.store.storeWindows = &context.owned.Make<StoreWindows>(StoreWindows::Services{
        .guiController = *context.gui.guiController,
        .cancelStack = context.level.inputController->CancelStack(),
        .marketData = context.database->MarketData(),
        .currencyController = *context.economy.currencyController,
        .gameStatesSaver = *context.states.gameStatesProvider,
        .purchaseManager = *context.store.purchaseManager,
        .vipController = *context.store.vipController,
        .moreGoldData = context.database->MoreGoldData(),
    });
    // One StoreWindows object serves both roles: the facade uses it as the store's windows and the
    // world as its piggy bank.
    context.gui.guiController->SetStoreWindows(context.store.storeWindows);
    context.world.worldWindows.piggyBank = context.store.storeWindows;
}

void FinishStoreStartUp(StartUpContext& context) {
    // Makes the market and the more gold window, which until now only log a warning when asked
    // for.
    context.store.storeWindows->ConnectBoosters(*context.world.universeController);
    context.store.purchaseManager->DeliverPendingPurchases();
    context.store.storeWindows->OfferDailyVipReward();
    // From here UpdateProcess checks the daily reward every frame. The list holds a plain pointer;
    // the object belongs to context.owned.
    context.updatables.push_back(context.store.storeWindows);
}

}  // namespace game
