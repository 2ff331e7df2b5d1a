/*
 * Connects the era panel to the planet on screen, the boosters, the currencies and the tutorial.
 * Subscriptions come in two sets: one lasts while a view is connected, the other while a planet is
 * loaded, and ShowPlanet swaps the planet by unloading before it loads. AttachUniverse has to run
 * before a view connects. The egg, merge, button and full-field hints all go through the view's
 * one tutorial panel, so fieldHint, buttonHint and fieldFullHintShown record which of them is up
 * and decide who may start or stop a pointer.
 */
#include "game/screens/EraPanelController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Database.h"
#include "game/economy/BoosterController.h"
#include "game/economy/ICurrencyController.h"
#include "game/screens/CountdownControl.h"
#include "game/screens/EggTimerControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/IEraPanelOfferIcons.h"
#include "game/screens/IScreensTutorial.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/ScreenWindowSlots.h"
#include "game/states/PlanetState.h"
#include "game/store/IVipController.h"
#include "game/tutorial/RouletteTutorial.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/world/EraController.h"
#include "game/world/IInterstitionOffer.h"
#include "game/world/IUnitView.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"

namespace game {

EraPanelController::EraPanelController(const Database& database,
                                       ICurrencyController& currencyController,
                                       ScreenWindowSlots& windowSlots)
    : database(database), currencyController(currencyController), windowSlots(windowSlots) {}

EraPanelController::~EraPanelController() = default;

// The icons are kept by pointer and have to outlive their use here. A change in the multiply icons
// refreshes the VIP button because such an offer takes that button's place.
void EraPanelController::AttachOfferIcons(IEraPanelOfferIcons& icons) {
    offerIcons = &icons;
    multiplyIconsChanged = icons.MultiplyIconsChanged.Subscribe([this] { RefreshVipButton(); });
}

// The booster controllers are looked up once and kept as pointers into the universe, which
// therefore has to outlive their use here. The interstition offer may be null and is checked
// before use; the VIP controller is a reference because RefreshVipButton reads it unchecked.
void EraPanelController::AttachUniverse(UniverseController& universe, const IVipController& vip,
                                        IInterstitionOffer* interstitions) {
    universeController = &universe;
    interstitionOffer = interstitions;
    vipController = &vip;
    moneyIncomeX2Booster =
        &universe.GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x2);
    moneyIncomeX4Booster =
        &universe.GetBoosterController(BoosterTypes::IncreaseSoftCurrencyIncome_x4);
    eggTimerBooster = &universe.GetBoosterController(BoosterTypes::BirthrateBoost_x2);
    creaturesSaleBooster = &universe.GetBoosterController(BoosterTypes::CreaturesSale_25);
}

// Runs when the view reports a change of its free field. It does nothing until there is both a
// listener and a view to pass to it.
void EraPanelController::AnnounceFreeField() const {
    if (freeFieldListener && HasView()) freeFieldListener(*View());
}

const engine::RectTransform* EraPanelController::ConstraintAreaRect() const {
    return HasView() ? &View()->ConstraintAreaRect() : nullptr;
}

// The old planet is unloaded first so that its subscriptions and era buttons are gone before the
// new planet adds its own. The mission flag belongs to the controller and is handed on to each new
// model.
void EraPanelController::ShowPlanet(PlanetController& planet) {
    UnloadModel();
    LoadModel(EraPanelModel{&planet, missionEnded});
}

// The view

void EraPanelController::InternalConnectView(EraPanelView& view) {
    WindowControllerValueBase::InternalConnectView(view);
    // The handlers and subscriptions below use the universe, booster and VIP pointers without
    // checking them, so a wrong order of calls is stopped here.
    if (universeController == nullptr)
        throw std::logic_error("The era panel shows before the universe is attached");
    // Ties a handler to the view's lifetime: its subscription goes into viewSubscriptions, which
    // InternalDisconnectView clears.
    const auto on = [this](engine::Event<>& event, std::function<void()> handler) {
        viewSubscriptions.push_back(event.Subscribe(std::move(handler)));
    };
    // The view is fetched again after the window call and checked, so the handler does not count
    // on the panel still being connected. The notification goes out on the click, whether or not a
    // planet was there to open the window for.
    on(view.CreaturesButtonClicked, [this] {
        if (PlanetController* planet = Planet()) windowSlots.ShowCreaturesWindow(*planet);
        if (EraPanelView* shown = View()) shown->CreaturesButton().SetActiveNotification(false);
    });
    on(view.UpgradesButtonClicked, [this] {
        if (PlanetController* planet = Planet()) windowSlots.ShowUpgradesWindow(*planet);
        if (EraPanelView* shown = View()) shown->UpgradesButton().SetActiveNotification(false);
    });
    // The market opens at what the button names: its boosters.
    on(view.BoostersButtonClicked,
       [this] { windowSlots.ShowMarketWindow(MarketWindowSection::BOOSTERS); });
    on(view.CatalogButtonClicked, [this] { windowSlots.ShowCreaturesCatalogWindow(); });
    on(view.FreeFieldChanged, [this] { AnnounceFreeField(); });
    on(view.MapButtonClicked, [this] { windowSlots.ShowMap(); });
    // The tutorial step is completed before the window opens, and only if it is the current one,
    // so ordinary visits to the roulette leave the tutorial alone.
    on(view.RouletteButtonClicked, [this] {
        if (tutorial != nullptr && tutorial->NowIsOpenRouletteStep())
            tutorial->CompleteOpenRouletteStep();
        windowSlots.ShowRouletteWindow(universeController->CurrentPlanet());
    });
    on(view.MoreGoldButtonClicked, [this] { OnMoreGoldClicked(); });
    on(view.VipButtonClicked, [this] { windowSlots.ShowVipWindow(); });

    viewSubscriptions.push_back(
        eggTimerBooster->TimeLeft().SubscribeOnValueChanged([this](const TimeSpan& left) {
            if (EraPanelView* shown = View())
                shown->TimerControl().GetCountdownControl().SetTimer(left);
        }));
    // The subscription above covers later changes; this call puts in the time as it stands now, so
    // a booster already running shows at once. The sale countdown and the spin count below follow
    // the same pattern.
    view.TimerControl().GetCountdownControl().SetTimer(eggTimerBooster->TimeLeft().Value());
    viewSubscriptions.push_back(
        creaturesSaleBooster->TimeLeft().SubscribeOnValueChanged([this](const TimeSpan& left) {
            if (EraPanelView* shown = View()) shown->CreaturesCountdownControl().SetTimer(left);
        }));
    view.CreaturesCountdownControl().SetTimer(creaturesSaleBooster->TimeLeft().Value());
    // Both income boosters decide what the one button offers, so a change in either remaining time
    // leads to the same refresh.
    for (BoosterController* booster : {moneyIncomeX2Booster, moneyIncomeX4Booster}) {
        viewSubscriptions.push_back(booster->TimeLeft().SubscribeOnValueChanged(
            [this](const TimeSpan&) { RefreshMoreGoldButton(); }));
    }
    viewSubscriptions.push_back(vipController->CanBuyVip().SubscribeOnValueChanged(
        [this](const bool&) { RefreshVipButton(); }));
    viewSubscriptions.push_back(
        currencyController.SpinCurrency().SubscribeOnValueChanged([this](const BigInteger& spins) {
            if (EraPanelView* shown = View())
                shown->SetSpinCount(static_cast<int>(spins.ToInt64()));
        }));
    view.SetSpinCount(static_cast<int>(currencyController.SpinCurrency().Value().ToInt64()));
    // The roulette unlocks with the first planet's highest creature, whichever is on screen.
    const std::string& firstPlanetId = database.PlanetsData().PlanetDatas().front().Id();
    // If the first planet has no controller there is nothing to follow, and RefreshRouletteButton
    // keeps the button hidden.
    if (PlanetController* first = universeController->GetPlanetController(firstPlanetId)) {
        viewSubscriptions.push_back(first->MaxOpenedUnitIndex().SubscribeOnValueChanged(
            [this](const int&) { RefreshRouletteButton(); }));
    }
    view.MapButton().SetActiveNotification(Model().MissionEnded != nullptr &&
                                           Model().MissionEnded->Value());
    view.GetTutorialPanel().SetScreenBusy(screenBusy);
    // These subscriptions are made only if the tutorial is already set when the view connects.
    // Coins matter because the first-purchase hint depends on whether the cheapest creature can be
    // paid for.
    if (tutorial != nullptr) {
        viewSubscriptions.push_back(tutorial->Changed.Subscribe([this] { RefreshButtonHint(); }));
        viewSubscriptions.push_back(currencyController.SoftCurrency().SubscribeOnValueChanged(
            [this](const BigInteger&) { RefreshButtonHint(); }));
    }
    // A newly connected view has no button pointer yet. Were the old value kept, RefreshButtonHint
    // would take the hint for shown and skip it. A field hint set earlier, even without a view, is
    // put up by the next call.
    buttonHint = ButtonHint::None;
    ShowFieldHint(view);
}

void EraPanelController::InternalDisconnectView(EraPanelView& view) {
    // Subscriptions go first so that no callback reaches the view while it is taken down. The
    // stored field hint is not cleared, which lets the next view show it again.
    viewSubscriptions.clear();
    view.GetTutorialPanel().StopPointerTutorial();
    view.GetTutorialPanel().StopMergeTutorial();
    WindowControllerValueBase::InternalDisconnectView(view);
}

// The planet

void EraPanelController::InternalLoadModel(const EraPanelModel& model) {
    WindowControllerValueBase::InternalLoadModel(model);
    // The planet is recorded even without a view, but everything after the check below needs both.
    planetController = model.PlanetController;
    EraPanelView* view = View();
    PlanetController* planet = model.PlanetController;
    if (view == nullptr || planet == nullptr) return;
    if (model.MissionEnded != nullptr) {
        modelSubscriptions.push_back(
            model.MissionEnded->SubscribeOnValueChanged([this](const bool& ended) {
                if (EraPanelView* shown = View()) shown->MapButton().SetActiveNotification(ended);
            }));
    }
    view->MapButton().SetActiveNotification(model.MissionEnded != nullptr &&
                                            model.MissionEnded->Value());
    modelSubscriptions.push_back(planet->CurrentEra().SubscribeOnValueChanged(
        [this](EraController* const& era) { SelectEraButton(era); }));
    modelSubscriptions.push_back(planet->EraControllers().SubscribeItemAdded(
        [this](int index, EraController* const& era) { OnEraAdded(index, era); }));
    modelSubscriptions.push_back(
        planet->EggTimerView().SubscribeOnValueChanged([this](const IEggTimerView* const& timer) {
            if (EraPanelView* shown = View()) shown->TimerControl().SetEggTimer(timer);
        }));
    view->TimerControl().SetEggTimer(planet->EggTimerView().Value());

    // Buttons appear only from the second era on. They follow the order of the saved era states,
    // and a state without a controller gets none. Selection comes after the loop because
    // SelectEraButton reaches only the buttons that already exist.
    if (planet->State().EraStates().size() > 1) {
        view->SetEraButtonsVisible(true);
        for (const auto& eraState : planet->State().EraStates())
            if (EraController* era = planet->GetEraController(eraState->DataId()))
                AddEraButton(*view, *era);
        SelectEraButton(planet->CurrentEra().Value());
    } else {
        view->SetEraButtonsVisible(false);
    }

    modelSubscriptions.push_back(planet->MaxOpenedUnitIndex().SubscribeOnValueChanged(
        [this](const int& index) { OnMaxOpenedUnitIndexChanged(index); }));
    // The current index goes straight to the button refresh and not through
    // OnMaxOpenedUnitIndexChanged. Loading a planet therefore does not light the notifications
    // meant for a newly opened creature.
    RefreshLevelButtons(*view, *planet, planet->MaxOpenedUnitIndex().Value());
    RefreshRouletteButton();
    if (offerIcons != nullptr)
        offerIcons->ShowOfferIcons(*view, view->LeftOffersParent(), view->RightOffersParent(),
                                   *planet);
    RefreshVipButton();
    // Only the first era is watched, since the purchase hint asks whether that era has room.
    if (!planet->EraControllers().Value().empty()) {
        modelSubscriptions.push_back(
            planet->EraControllers().Value().front()->CanSpawnUnit().SubscribeOnValueChanged(
                [this](const bool&) { RefreshButtonHint(); }));
    }
    // Here the level may be at or past the requirement, so a planet loaded late still gets its
    // chance to start the tutorial; a change of level tests for the exact value. Levels count from
    // one: a requirement of 5 is met by index 4.
    if (tutorial != nullptr && planet->MaxOpenedUnitIndex().Value() + 1 >=
                                   planet->Data().CreaturesButtonUnitLevelRequired())
        tutorial->TryStartBuyUnitTutorial();
    // Has to follow the refreshes above, because the hints depend on which buttons are visible.
    RefreshButtonHint();
}

void EraPanelController::InternalUnloadModel(const EraPanelModel& model) {
    // Dropped before anything is taken apart, so a change in the old planet cannot rebuild part of
    // the panel during the unload.
    modelSubscriptions.clear();
    // A button hint points at this planet's creatures: the next planet chooses its own.
    if (buttonHint != ButtonHint::None) {
        // Marking the hint as not shown makes RefreshButtonHint start a pointer again for the next
        // planet, even if the kind of hint is the same. A field hint is left alone here, as
        // showing one sets buttonHint to None.
        buttonHint = ButtonHint::None;
        if (EraPanelView* shown = View()) shown->GetTutorialPanel().StopPointerTutorial();
    }
    if (offerIcons != nullptr) offerIcons->HideOfferIcons();
    EraPanelView* view = View();
    for (const std::unique_ptr<EraControllerButtonPair>& pair : eraControllerButtonPairs) {
        // The canSpawn handler holds a reference to the button itself, so both subscriptions have
        // to end before the view removes the button.
        pair->canSpawn.Reset();
        pair->clicked.Reset();
        if (view != nullptr) view->RemoveEraButton(*pair->Button);
    }
    eraControllerButtonPairs.clear();
    if (view != nullptr) {
        view->SetEraButtonsVisible(false);
        // The timer control reads its timer every frame, so it has to let go of the old planet's
        // timer here.
        view->TimerControl().SetEggTimer(nullptr);
    }
    planetController = nullptr;
    WindowControllerValueBase::InternalUnloadModel(model);
}

// Era buttons

void EraPanelController::AddEraButton(EraPanelView& view, EraController& era) {
    EraButtonControl& button = view.AddEraButton();
    engine::Resources& resources = view.GetApp().GetResources();
    button.SetIcons(&resources.GetSprite(era.Data().EraIconDefault()),
                    &resources.GetSprite(era.Data().EraIconSelected()));
    auto pair = std::make_unique<EraControllerButtonPair>();
    pair->Controller = &era;
    pair->Button = &button;
    pair->clicked = button.Clicked.Subscribe(
        [this](EraButtonControl& clicked) { OnEraButtonClicked(clicked); });
    // The handler keeps the button by reference and needs no lookup, which is why the unload
    // resets it before the button is removed. The attention sign is the reverse of having room to
    // spawn, and the next line sets it for the present state.
    pair->canSpawn = era.CanSpawnUnit().SubscribeOnValueChanged(
        [&button](const bool& canSpawn) { button.SetAttention(!canSpawn); });
    button.SetAttention(!era.CanSpawnUnit().Value());
    eraControllerButtonPairs.push_back(std::move(pair));
}

// Exactly the buttons whose era matches are selected and the others cleared, so a null era leaves
// no button selected.
void EraPanelController::SelectEraButton(const EraController* era) {
    for (const std::unique_ptr<EraControllerButtonPair>& pair : eraControllerButtonPairs)
        pair->Button->SetSelected(pair->Controller == era);
}

void EraPanelController::OnEraAdded(int index, EraController* era) {
    EraPanelView* view = View();
    PlanetController* planet = Planet();
    if (view == nullptr || planet == nullptr || era == nullptr) return;
    // Index 1 is the second era. The first had no button while it was alone, so it gets one now,
    // ahead of the new era's: index 1 adds two buttons, index 2 adds one.
    if (index == 1) {
        view->SetEraButtonsVisible(true);
        AddEraButton(*view, *planet->EraControllers().Value().front());
    }
    AddEraButton(*view, *era);
    // Selection is worked out afresh because the buttons just added have not been told which era
    // is current.
    SelectEraButton(planet->CurrentEra().Value());
}

void EraPanelController::OnEraButtonClicked(EraButtonControl& button) {
    PlanetController* planet = Planet();
    if (planet == nullptr) return;
    // The clicked button is matched by address to find its era. The return right after the switch
    // means the loop does not go on over a list that the switch's callbacks might have changed.
    for (const std::unique_ptr<EraControllerButtonPair>& pair : eraControllerButtonPairs) {
        if (pair->Button != &button) continue;
        planet->SwitchEra(*pair->Controller, 0);
        if (interstitionOffer != nullptr) interstitionOffer->TryShowInterstition();
        return;
    }
}

// Buttons that unlock with the creature level

void EraPanelController::OnMaxOpenedUnitIndexChanged(int index) {
    EraPanelView* view = View();
    PlanetController* planet = Planet();
    if (view == nullptr || planet == nullptr) return;
    // Button visibility is settled first, because RefreshButtonHint further down points only at
    // visible buttons.
    RefreshLevelButtons(*view, *planet, index);
    // Equality lets a change of level try to start the tutorial just at the required level and not
    // again at each later one.
    if (tutorial != nullptr && index + 1 == planet->Data().CreaturesButtonUnitLevelRequired())
        tutorial->TryStartBuyUnitTutorial();
    RefreshButtonHint();
    // A new creature has become buyable.
    if (database.UnitsData().AvailableForBuyingIndexOffset() < index)
        view->CreaturesButton().SetActiveNotification(true);
    // A new upgrade level unlocks at this creature level.
    const PlanetData& data = planet->Data();
    // The same offset of one as in RefreshLevelButtons: index 6 is level 7 and lights the upgrades
    // button if one of the four upgrades requires exactly 7. Levels beyond a requirement do not
    // light it again for that upgrade.
    const int level = index + 1;
    if (level == data.EggTimerUpgradeData().UnitLevelRequired() ||
        level == data.PiggyBankUpgradeData().UnitLevelRequired() ||
        level == data.CombineCreaturesRewardUpgradeData().UnitLevelRequired() ||
        level == data.EggCreatureLevelUpgradeData().UnitLevelRequired()) {
        view->UpgradesButton().SetActiveNotification(true);
    }
}

void EraPanelController::RefreshLevelButtons(EraPanelView& view, const PlanetController& planet,
                                             int maxOpenedUnitIndex) {
    const PlanetData& data = planet.Data();
    // Requirements are written as levels from one while the index counts from zero, so index 0
    // already meets a requirement of 1. The four buttons below use the planet's own data; the gold
    // button takes its level from the shared database.
    const int level = maxOpenedUnitIndex + 1;
    view.CreaturesButton().SetVisible(level >= data.CreaturesButtonUnitLevelRequired());
    view.UpgradesButton().SetVisible(level >= data.UpgradesButtonUnitLevelRequired());
    view.BoostersButton().SetVisible(level >= data.MarketButtonUnitLevelRequired());
    view.MapButton().SetVisible(level >= data.MapButtonUnitLevelRequired());
    RefreshMoreGoldButton(view, level);
}

// Entry for the booster callbacks, which do not know the level: it is read from the planet on
// screen before the other overload does the work.
void EraPanelController::RefreshMoreGoldButton() {
    EraPanelView* view = View();
    PlanetController* planet = Planet();
    if (view != nullptr && planet != nullptr)
        RefreshMoreGoldButton(*view, planet->MaxOpenedUnitIndex().Value() + 1);
}

void EraPanelController::RefreshMoreGoldButton(EraPanelView& view, int level) {
    // The button goes through three states: with no booster running it offers X2, while X2 runs it
    // offers X4, and while X4 runs it is hidden whatever the level.
    const bool visible = level >= database.MoreGoldData().UnitLevelRequired() &&
                         !moneyIncomeX4Booster->TimeLeftMoreThenZero();
    view.MoreGoldButton().SetVisible(visible);
    view.SetMoreGoldX4(moneyIncomeX2Booster->TimeLeftMoreThenZero());
}

void EraPanelController::RefreshRouletteButton() {
    EraPanelView* view = View();
    if (view == nullptr) return;
    const std::string& firstPlanetId = database.PlanetsData().PlanetDatas().front().Id();
    const PlanetController* first = universeController->GetPlanetController(firstPlanetId);
    // A first planet without a controller counts as locked. Otherwise index plus one is compared,
    // so a required level of 8 is met from index 7.
    const bool unlocked = first != nullptr && first->MaxOpenedUnitIndex().Value() + 1 >=
                                                  database.RouletteData().UnitLevelRequired();
    view->RouletteButton().SetVisible(unlocked);
}

void EraPanelController::RefreshVipButton() {
    EraPanelView* view = View();
    if (view == nullptr) return;
    // Only while VIP can be bought (not while it runs, nor while the store is away); a multiply
    // bonus of the planet on screen takes its place.
    const bool multiplyOffer = offerIcons != nullptr && Planet() != nullptr &&
                               offerIcons->HasMultiplyOffer(Planet()->Data().Id());
    // Without offer icons or a planet there is no multiply offer, and the button follows the VIP
    // state alone.
    view->VipButton().SetVisible(vipController->CanBuyVip().Value() && !multiplyOffer);
}

void EraPanelController::OnMoreGoldClicked() {
    if (moneyIncomeX4Booster->TimeLeftMoreThenZero()) {
        spdlog::error("X4 booster have time left! Button must be hided");
        RefreshMoreGoldButton();
    }
    const MoreGoldData& moreGold = database.MoreGoldData();
    // The same test that sets the button's look in RefreshMoreGoldButton, so the window offers
    // what the button showed: X4 while X2 runs, otherwise X2, each with its own duration.
    if (moneyIncomeX2Booster->TimeLeftMoreThenZero()) {
        windowSlots.ShowMoreGoldWindow(BoosterTypes::IncreaseSoftCurrencyIncome_x4,
                                       moreGold.X4Duration());
    } else {
        windowSlots.ShowMoreGoldWindow(BoosterTypes::IncreaseSoftCurrencyIncome_x2,
                                       moreGold.X2Duration());
    }
}

// The flight of a creature made in another era

void EraPanelController::PlayUnitAnimation(const std::string& unitDataId,
                                           std::optional<engine::Vector2> from, int eraIndex) {
    EraPanelView* view = View();
    // With a single era there are no buttons and so nowhere for the creature to fly to.
    if (view == nullptr || eraControllerButtonPairs.empty()) return;
    const engine::Sprite* picture = &view->GetApp().GetResources().GetSprite(
        database.UnitsData().GetUnitData(unitDataId).Sprite());
    const engine::Rect area = view->ConstraintAreaRect().WorldRect();
    // A caller that knows no starting point gets the centre of the constraint area.
    const engine::Vector2 origin = from ? *from : area.Center();
    const engine::Vector3 start{origin.x, origin.y, 0};
    // The target comes from the era's index and the number of buttons, so both have to follow the
    // same order as the button list.
    view->PlayUnitAnimation(
        picture, start,
        view->EraButtonPosition(eraIndex, static_cast<int>(eraControllerButtonPairs.size())));
}

// The tutorial's hints over the field

namespace {
// The touchable hole around an egg, in panel units.
constexpr engine::Vector2 EggHoleSize{132, 132};
}  // namespace

void EraPanelController::StartEggTutorial(WorldTarget target) {
    // An empty second target marks the hint as the egg's; the other functions tell egg from merge
    // by that alone. The hint is stored even without a view, and InternalConnectView shows it
    // later.
    fieldHint = FieldHint{std::move(target), nullptr, {}};
    if (EraPanelView* view = View()) ShowFieldHint(*view);
}

void EraPanelController::StopEggTutorial() {
    // A merge hint may have replaced the egg's in the meantime, and it must not be stopped from
    // here.
    if (!fieldHint || fieldHint->to) return;
    // Cleared before RefreshButtonHint runs, as that function gives up while a field hint is set.
    fieldHint.reset();
    if (EraPanelView* view = View()) view->GetTutorialPanel().StopPointerTutorial();
    RefreshButtonHint();
}

void EraPanelController::StartMergeTutorial(WorldTarget from, WorldTarget to,
                                            const std::string& unitDataId) {
    // The second target has to hold a function, since an empty one would be taken for an egg hint.
    // Whatever field hint was stored before is replaced.
    fieldHint = FieldHint{std::move(from), std::move(to), unitDataId};
    if (EraPanelView* view = View()) ShowFieldHint(*view);
}

void EraPanelController::StopMergeTutorial() {
    // The counterpart of the check in StopEggTutorial: an egg hint stays up.
    if (!fieldHint || !fieldHint->to) return;
    fieldHint.reset();
    if (EraPanelView* view = View()) view->GetTutorialPanel().StopMergeTutorial();
    RefreshButtonHint();
}

void EraPanelController::ShowFieldHint(EraPanelView& view) {
    if (!fieldHint) return;
    TutorialPanel& panel = view.GetTutorialPanel();
    // The field hint takes over the panel, so the button hint counts as not shown. Once the field
    // hint stops, RefreshButtonHint finds a difference and starts the button's pointer again.
    buttonHint = ButtonHint::None;
    if (!fieldHint->to) {
        panel.StartPointerTutorial(fieldHint->from, {.holeSize = EggHoleSize},
                                   TutorialPanel::Caption::TapEgg);
        return;
    }
    const engine::Sprite* picture = &view.GetApp().GetResources().GetSprite(
        database.UnitsData().GetUnitData(fieldHint->unitDataId).Sprite());
    panel.StartMergeTutorial(fieldHint->from, fieldHint->to, picture);
}

namespace {
// The touchable hole around a button of the panel or a creature, in panel units.
constexpr engine::Vector2 ButtonHoleSize{112, 112};
constexpr engine::Vector2 CreatureHoleSize{150, 150};

TutorialPanel::WorldTarget CentreOf(const engine::Node* node) {
    // The target is a function, so each call measures where the node is at that moment, and an
    // inactive node or one without a rectangle gives no point. It keeps the bare node pointer, so
    // the pointer tutorial has to stop before the node goes.
    return [node]() -> std::optional<engine::Vector2> {
        if (!node->ActiveInHierarchy()) return std::nullopt;
        const engine::RectTransform* rect = node->AttachedRectTransform();
        if (rect == nullptr) return std::nullopt;
        return rect->WorldRect().Center();
    };
}

TutorialPanel::WorldTarget CentreOf(const NotificationButton& button) {
    return CentreOf(&button.GetNode());
}
}  // namespace

// One pointer at a time: the field's hint first, then the first purchase (the creatures button,
// or a creature to tap while the coins do not reach), the roulette after a while, the map.
// Only the map's pointer lets other touches through: a planet or a mission may be out of reach.
void EraPanelController::RefreshButtonHint() {
    EraPanelView* view = View();
    PlanetController* planet = Planet();
    // A field hint outranks every button hint, so nothing is chosen until it has been cleared.
    if (view == nullptr || planet == nullptr || tutorial == nullptr || fieldHint) return;
    ButtonHint wanted = ButtonHint::None;
    EraController* first = planet->EraControllers().Value().empty()
                               ? nullptr
                               : planet->EraControllers().Value().front();
    // Once this branch is taken, the roulette and the map are not considered, even if neither
    // purchase hint fits and the result is None.
    if (tutorial->NowIsBuyUnitStep() && first != nullptr) {
        // A missing cheapest creature counts as not enough coins. At a price of 100, a player with
        // 40 coins is sent to tap a creature, provided the first era has one; with 150 the pointer
        // goes to the creatures button, provided that era has room and the button is visible.
        const std::optional<std::string> cheapest = planet->GetUnitId(0);
        const bool enough =
            cheapest && currencyController.EnoughtCurrency(planet->GetUnitSoftPrice(*cheapest));
        if (!enough && !first->Units().empty())
            wanted = ButtonHint::TapCreature;
        else if (enough && first->CanSpawnUnit().Value() && view->CreaturesButton().IsVisible())
            wanted = ButtonHint::Creatures;
    } else if (tutorial->NowIsOpenRouletteStep() && view->RouletteButton().IsVisible()) {
        wanted = ButtonHint::Roulette;
    } else if ((tutorial->NowIsBuyPlanetStep() || tutorial->NowIsStartMissionStep()) &&
               view->MapButton().IsVisible()) {
        wanted = ButtonHint::Map;
    }
    // Coins and other watched values change often. Leaving here when the choice is the same keeps
    // the pointer, and any delay before it shows, from starting over.
    if (wanted == buttonHint) return;
    buttonHint = wanted;
    TutorialPanel& panel = view->GetTutorialPanel();
    using Caption = TutorialPanel::Caption;
    switch (wanted) {
        case ButtonHint::None:
            panel.StopPointerTutorial();
            break;
        case ButtonHint::TapCreature:
            // The target looks up the first creature of the first era on each call, so it passes
            // to another one when that creature is gone, and gives no point while the era is empty
            // or the creature's view is missing or inactive. It holds the era by pointer;
            // InternalUnloadModel stops the pointer when the planet changes.
            panel.StartPointerTutorial(
                [first]() -> std::optional<engine::Vector2> {
                    if (first->Units().empty()) return std::nullopt;
                    const IUnitView* unit = first->Units().front()->GetView();
                    if (unit == nullptr || !unit->IsActive()) return std::nullopt;
                    // Aims at a point on the creature below its top: a top at (3, 2) gives (3,
                    // 1.55).
                    return unit->TopPosition() - engine::Vector2{0, 0.45f};
                },
                {.holeSize = CreatureHoleSize}, Caption::TapCreature);
            break;
        case ButtonHint::Creatures:
            panel.StartPointerTutorial(CentreOf(view->CreaturesButton()),
                                       {.holeSize = ButtonHoleSize}, Caption::TapButton);
            break;
        case ButtonHint::Roulette:
            // The only button hint here that asks for a delay before it shows.
            panel.StartPointerTutorial(
                CentreOf(view->RouletteButton()),
                {.holeSize = ButtonHoleSize, .showDelay = RouletteTutorial::OpenRoulletteShowDelay},
                Caption::TapButton);
            break;
        case ButtonHint::Map:
            panel.StartPointerTutorial(CentreOf(view->MapButton()),
                                       {.holeSize = ButtonHoleSize, .guardsTouches = false},
                                       Caption::TapButton);
            break;
    }
}

// The merge hint's pointer out of a full field: it never catches a touch, so the player may
// just as well go on playing.
void EraPanelController::ShowEraWithRoom(const EraController& era) {
    EraPanelView* view = View();
    // An era without a button, as on a planet with a single era, leaves the panel as it is.
    const auto pair = std::find_if(eraControllerButtonPairs.begin(), eraControllerButtonPairs.end(),
                                   [&era](const std::unique_ptr<EraControllerButtonPair>& p) {
                                       return p->Controller == &era;
                                   });
    if (view == nullptr || pair == eraControllerButtonPairs.end()) return;
    // Tells HideFieldFull that there is a pointer of this kind to stop.
    fieldFullHintShown = true;
    view->GetTutorialPanel().StartPointerTutorial(
        CentreOf(&(*pair)->Button->GetNode()), {.holeSize = ButtonHoleSize, .guardsTouches = false},
        TutorialPanel::Caption::TapButton);
}

void EraPanelController::ShowShop() {
    EraPanelView* view = View();
    if (view == nullptr) return;
    // Shares its flag with ShowEraWithRoom, so one HideFieldFull ends either hint.
    fieldFullHintShown = true;
    view->GetTutorialPanel().StartPointerTutorial(
        CentreOf(view->CreaturesButton()), {.holeSize = ButtonHoleSize, .guardsTouches = false},
        TutorialPanel::Caption::TapButton);
}

void EraPanelController::HideFieldFull() {
    // The panel's pointer also serves the egg and button hints. The flag keeps this call from
    // stopping it when no full-field hint has been put up since the last hide.
    if (!fieldFullHintShown) return;
    fieldFullHintShown = false;
    if (EraPanelView* view = View()) view->GetTutorialPanel().StopPointerTutorial();
}

}  // namespace game
