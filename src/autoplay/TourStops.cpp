/*
 * Lists the screens of the tour together with the code that opens each one. Template and Facade
 * build most entries: the first puts a window up through the window stack, the second wraps a call
 * into the game's own way of showing it. Nothing opens while the list is built; the stored
 * functions run later, one by one, against the app and controller passed to them. They follow the
 * game's pointers without null checks, so they need a game that has finished starting, and some
 * also need creatures on the field.
 */
#include <memory>
#include <string>

#include "autoplay/TourStop.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/ads/IAdsController.h"
#include "game/ads/RewardWindows.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/Database.h"
#include "game/data/EraData.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/offers/MultiplyBonusOfferWindowModel.h"
#include "game/offers/OffersController.h"
#include "game/offers/SpinMasterOfferWindowModel.h"
#include "game/offers/StarterKitOfferWindowModel.h"
#include "game/screens/AnnouncementWindows.h"
#include "game/screens/EraFullPanelController.h"
#include "game/store/MarketWindowSection.h"
#include "game/store/StoreWindows.h"
#include "game/world/IBonusEvolutionWindow.h"
#include "game/world/IChestWindow.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"

namespace autoplay {

namespace {

using Open = std::function<void(engine::App&, game::MainController&)>;

// These shortcuts look the object up on each call, so an opener gets the planet and era that are
// current when it runs, not when the list was made.
game::GuiController& Gui(game::MainController& main) { return *main.GetGuiController(); }
const game::StartUpContext& Context(game::MainController& main) { return *main.Context(); }
game::PlanetController& Planet(game::MainController& main) {
    return main.Universe()->CurrentPlanet();
}
game::EraController& Era(game::MainController& main) { return *Planet(main).CurrentEra().Value(); }

// What the flying chest may hold on this planet: the coin prizes that follow the income worked
// out as the planet does when the chest is touched.
std::vector<game::PossibleRewardChance> ChestRewards(game::MainController& main) {
    // Prizes that depend on income hold only a multiplier, so they are turned into plain sums
    // here; the other prizes pass through as they are. The database entries themselves stay
    // unchanged.
    std::vector<game::PossibleRewardChance> rewards;
    // Read once, so that the prizes of one list are worked out from the same income.
    const game::BigInteger income = main.GetCurrencyController()->SoftCurrencyIncome().Value();
    for (const game::PossibleRewardChance& entry :
         main.GetDatabase()->FlyingChestData().PossibleRewards()) {
        const auto* incomeDepends =
            dynamic_cast<const game::IncomeDependsPossibleReward*>(entry.Reward.get());
        // A null cast means that the prize does not depend on income.
        if (incomeDepends == nullptr) {
            rewards.push_back(entry);
            continue;
        }
        // The chance is kept and the multiplier becomes an amount: with an income of 40, a
        // modificator of 3 gives a prize of 120 soft currency.
        rewards.push_back(
            {entry.Chance, std::make_shared<game::CurrencyPossibleReward>(game::CurrencyValue{
                               game::CurrencyKeys::Soft,
                               income * game::BigInteger(incomeDepends->Modificator())})});
    }
    return rewards;
}

// A window the game opens only deep in a flow, shown by the window stack with its template.
TourStop Template(const std::string& window) {
    // The name serves as screenshot name, as window to look for and as template to show, so it
    // must match the template exactly. It is captured by value because the opener runs after this
    // function has returned. The closing `false` lets the tour close the window directly instead
    // of looking for a way out.
    return {window,
            {window},
            [window](engine::App& app, game::MainController&) {
                app.GetScene().FindComponent<game::Gui::GuiController>()->ShowWindow(window, true);
            },
            false};
}

// Leaves leftLikeAPlayer at its default of true, so a window that neither its buttons nor the back
// key close is reported. `window` must be the name of the window's node, as the tour uses it to
// tell whether the opener worked.
TourStop Facade(const std::string& window, Open open) {
    return {window, {window}, std::move(open)};
}

}  // namespace

// Makes a new list on each call. The order matters: the tour handles the first two entries by
// position, and an entry's index becomes the number in its file name.
std::vector<TourStop> TourStops() {
    // The dialog about a full field lives as long as the tour.
    static std::unique_ptr<game::EraFullPanelController> eraFull;
    std::vector<TourStop> stops;
    // No opener, because the loader comes up by itself and is shot while the game starts.
    stops.push_back({"LoaderWindow", {"LoaderWindow"}, nullptr, false});
    // Has no opener either, as these three panels make up the main screen, which is there once the
    // start is over.
    stops.push_back({"MainScreen", {"EraPanel", "TopPanel", "MoneyIncomePanel"}, nullptr, false});
    // The crafted save has the policy accepted already, so the window is put up from its template.
    stops.push_back(Template("PrivacyPolicyWindow"));
    stops.push_back(Facade("CreaturesWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowCreaturesShop();
    }));
    stops.push_back(Facade("CreaturesCatalogWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowCreaturesCatalog();
    }));
    stops.push_back(Facade("UpgradesWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowUpgrades();
    }));
    stops.push_back(Facade("UniverseWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowUniverseMap();
    }));
    stops.push_back(Facade("SelectMissionWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowMissions();
    }));
    stops.push_back(Facade("MissionInfoWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowMissionInfoWindow(nullptr);
    }));
    stops.push_back(Template("MissionRewardWindow"));
    stops.push_back(Facade("RouletteWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowRoulette();
    }));
    // The section is passed explicitly, so the shot shows the market at hard currency.
    stops.push_back(Facade("MarketWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowMarket(game::MarketWindowSection::HARD_CURRENCY);
    }));
    stops.push_back(Template("PurchaseConfirmationWindow"));
    stops.push_back(Facade("MoreGoldWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowMoreGoldWindow();
    }));
    stops.push_back(
        Facade("NotEnoughHardCurrencyWindow", [](engine::App&, game::MainController& main) {
            Gui(main).ShowNotEnoughHardCurrencyWindow();
        }));
    stops.push_back(Facade(
        "VipWindow", [](engine::App&, game::MainController& main) { Gui(main).ShowVipWindow(); }));
    stops.push_back(Facade("DailyVipRewardWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowDailyVipRewardWindow();
    }));
    // A fixed sum, so the window shows the same amount in each language and shape.
    stops.push_back(Facade("PiggyBankWindow", [](engine::App&, game::MainController& main) {
        Context(main).store.storeWindows->ShowPiggyBank({game::CurrencyKeys::Soft, 1500});
    }));
    stops.push_back(Facade("SettingsWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowSettingsWindow();
    }));
    // This works only on a bare field, since with a window open the key would go to that window.
    // The earlier stops must therefore be cleared away first. The key is only injected here; the
    // dialog appears during the frames stepped afterwards.
    stops.push_back(Facade("SimpleDialogWindow", [](engine::App& app, game::MainController&) {
        app.GetInput().InjectBackKey();  // on the field: "leave the game?"
    }));
    stops.push_back(Template("RateUsWindow"));
    stops.push_back(Template("NoticeDialogWindow"));
    // The panel is shown with a reference to the controller, which must outlast this function, so
    // the static pointer keeps it. Each opening replaces it with a new one, tied to the cancel
    // stack of the game now running.
    stops.push_back(Facade("EraFullWindow", [](engine::App&, game::MainController& main) {
        eraFull = std::make_unique<game::EraFullPanelController>(
            main.GetInputController()->CancelStack());
        // The model, with the current era's limit of creatures, is loaded before the panel is
        // shown.
        eraFull->LoadModel({Era(main).MaxUnitsCount()});
        Gui(main).ShowEraFullPanel(*eraFull);
    }));
    // Announces the era's second creature. `at` throws if the era has fewer than two, and the tour
    // then records a failure for this stop. The empty callback is enough, as nothing here waits
    // for the window's answer.
    stops.push_back(Facade("NewCreatureWindow", [](engine::App&, game::MainController& main) {
        const game::EraData& era = Era(main).Data();
        Context(main).screens.announcementWindows->ShowNewUnitWindow(
            era.UnitDataIds().at(1), era, {game::CurrencyKeys::Soft, 250}, [] {});
    }));
    stops.push_back(Facade("NewEraWindow", [](engine::App&, game::MainController& main) {
        Context(main).screens.announcementWindows->ShowNewEraWindow(Planet(main).State());
    }));
    // Offers a list of one era, looked up by its id, and ignores which one is chosen.
    stops.push_back(Facade("SelectEraWindow", [](engine::App&, game::MainController& main) {
        const game::Database& data = *main.GetDatabase();
        Context(main).screens.announcementWindows->ShowSelectEraWindow(
            {&data.ErasData().GetEraData("Era_Sky")}, [](const std::string&) {});
    }));
    // The offer is started first, because the window's model points to a running offer rather than
    // to its data.
    stops.push_back(Facade("StarterKitOfferWindow", [](engine::App&, game::MainController& main) {
        game::OffersController& offers = *Context(main).offers.offersController;
        Gui(main).ShowStarterKitOfferWindow(
            {.Offer = &offers.StartOffer(offers.GetStarterKitOfferData().Id(), "")});
    }));
    stops.push_back(Facade("SpinMasterOfferWindow", [](engine::App&, game::MainController& main) {
        game::OffersController& offers = *Context(main).offers.offersController;
        Gui(main).ShowSpinMasterOfferWindow(
            {.Offer = &offers.StartOffer(offers.GetSpinMasterOfferData().Id(), "")});
    }));
    // Unlike the two offers above, this one is started with the planet's id, and its model also
    // names a creature, the era's first, and the count taken from the offer's data.
    stops.push_back(
        Facade("MultiplyBonusOfferWindow", [](engine::App&, game::MainController& main) {
            game::OffersController& offers = *Context(main).offers.offersController;
            const game::MultiplyBonusOfferData& bonus = offers.GetMultiplyBonusOfferData();
            Gui(main).ShowMultiplyBonusOfferWindow(
                {.Offer = &offers.StartOffer(bonus.Id(), Planet(main).Data().Id()),
                 .UnitId = Era(main).Data().UnitDataIds().at(0),
                 .Count = bonus.Count()});
        }));
    // This and the next two stops each work out the chest's prizes anew, so the sums follow the
    // income at the moment of opening.
    stops.push_back(Facade("ChestPreviewWindow", [](engine::App&, game::MainController& main) {
        Context(main).world.worldWindows.chest->ShowChestPreviewWindow(ChestRewards(main),
                                                                       Planet(main));
    }));
    stops.push_back(Facade("FlyingChestWindow", [](engine::App&, game::MainController& main) {
        Gui(main).ShowChestWindow({ChestRewards(main), &Planet(main)});
    }));
    stops.push_back(
        Facade("InterstitionRewardWindow", [](engine::App&, game::MainController& main) {
            Context(main).ads.rewardWindows->ShowInterstitionRewardWindow(Planet(main),
                                                                          ChestRewards(main));
        }));
    // Needs a creature on the field, as `front` must not be called on an empty list; the tour puts
    // at least six there after the first start. The target is the era's second creature.
    stops.push_back(Facade("BonusEvolutionWindow", [](engine::App&, game::MainController& main) {
        game::EraController& era = Era(main);
        const game::Database& data = *main.GetDatabase();
        Context(main).world.worldWindows.bonusEvolution->ShowBonusEvolution(
            *era.Units().front(), data.UnitsData().GetUnitData(era.Data().UnitDataIds().at(1)));
    }));
    // Both callbacks do nothing, since the tour looks at the window and not at how the ad ends.
    stops.push_back(Facade("AdVideoWindow", [](engine::App&, game::MainController& main) {
        Context(main).ads.adsController->ShowStoreAds([] {}, [] {});
    }));
    stops.push_back(Template("WaitingAdsWindow"));
    return stops;
}

}  // namespace autoplay
