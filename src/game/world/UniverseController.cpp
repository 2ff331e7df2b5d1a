/*
 * Ties the saved planet states to running planet controllers and routes purchases, planet switches
 * and rewards through them. The constructor builds the boosters, then one controller per saved
 * planet, and then selects one. From then on selectedPlanet, the saved selection and the unit
 * price provider are changed together in SelectPlanet. Changes of a planet's highest creature come
 * back through subscriptions to OnNewUnitOpened, which starts tutorials and offers before raising
 * NewUnitOpened. Planet indexes in events and lookups are places in the authored planet list, not
 * in the planets vector.
 */
#include "game/world/UniverseController.h"

#include <stdexcept>

#include "game/core/ITimeProvider.h"
#include "game/data/Database.h"
#include "game/data/MissingKeyError.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/PiggyBankOfflineIncome.h"
#include "game/economy/PiggyBankUnitIncomeProvider.h"
#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/IGameStatesProviderReadOnly.h"
#include "game/world/BoosterReward.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/IWorldTutorial.h"
#include "game/world/RandomCreatureReward.h"
#include "game/world/UnsupportedRewardError.h"

namespace game {

UniverseController::UniverseController(UniverseControllerContext context)
    : context(context),
      planetContext{
          .erasData = context.database.ErasData(),
          .unitsData = context.database.UnitsData(),
          .flyingChestData = context.database.FlyingChestData(),
          .gameStatesSaver = context.gameStatesProvider,
          .timeProvider = context.timeProvider,
          .currencyController = context.currencyController,
          .eraAvailability = *this,
          .boosterControllersProvider = *this,
          .vipController = context.vipController,
          .flyingChestStates = context.gameStatesProvider.States(),
          .spawnCoordinateProvider = context.spawnCoordinateProvider,
          .random = context.random,
          .windows = context.windows,
          .unitAIFactory = context.unitAIFactory,
          .tutorial = context.tutorial,
      } {
    if (context.tutorial != nullptr) context.tutorial->TryStartMergeTutorial();
    GameStates& states = context.gameStatesProvider.States();
    // The boosters are filled in before the planets, because planet controllers receive this
    // object as their booster provider and GetBoosterController dereferences the slot without a
    // null check.
    for (BoosterTypes type : AllBoosterTypes) {
        boosters[static_cast<std::size_t>(type)] = std::make_unique<BoosterController>(
            type, states.GetBoosterState(type), context.timeProvider);
    }
    for (const std::unique_ptr<PlanetState>& planetState : states.PlanetStates())
        AddPlanetController(*planetState);
    // Checked before the selection below, which falls back to planets.front(); that call is
    // undefined on an empty vector.
    if (planets.empty()) throw MissingKeyError("The game states hold no planet");
    // The saved id may match no planet the player has; the first planet is then selected, and
    // SelectPlanet writes its id back to the states.
    PlanetController* selected = GetPlanetController(states.SelectedPlanetDataId());
    SelectPlanet(selected != nullptr ? *selected : *planets.front());
    context.currencyController.SetBoosterControllerProvider(*this);
    // Comes last, once the currency controller has both its unit price provider, set by
    // SelectPlanet, and its booster provider.
    context.currencyController.UpdateMoneyIncome();
}

UniverseController::~UniverseController() {
    // Order matters: the subscriptions go while the planets they listen to still exist, and the
    // currency controller lets go of the selected planet before that planet is destroyed.
    planetSubscriptions.clear();
    context.currencyController.SetUnitPriceProvider(nullptr);
    planets.clear();
}

void UniverseController::UpdateProcess(float deltaTime) {
    for (const std::unique_ptr<PlanetController>& planet : planets)
        planet->UpdateProcess(deltaTime);
    for (const std::unique_ptr<BoosterController>& booster : boosters) booster->UpdateProcess();
}

void UniverseController::ConnectLevelSceneView(ILevelScene& scene) {
    // Remembered as well as connected, so that SwitchPlanet can hand the same scene to the next
    // planet.
    levelScene = &scene;
    selectedPlanet->ConnectLevelSceneView(scene);
}

// Gathers the opened eras of the selected planet, its income modificator and its saved piggy bank
// upgrade level, and leaves the calculation to PiggyBankOfflineIncome. Nothing is paid out or
// saved here.
BigInteger UniverseController::GetOfflineAmount(TimeSpan offlineTimeSpan) const {
    const PlanetController& planet = *selectedPlanet;
    std::vector<const EraData*> eras;
    for (const EraController* era : planet.EraControllers().Value()) eras.push_back(&era->Data());
    const PiggyBankUnitIncomeProvider income(eras, context.vipController,
                                             planet.Data().UnitIncomeModificator());
    const PiggyBankUpgradeData& piggyBank = planet.Data().PiggyBankUpgradeData();
    const int level = planet.State().GetUpgradeState(piggyBank.Id()).UpgradeLevel().Value();
    return PiggyBankOfflineIncome::GetOfflineAmount(offlineTimeSpan, piggyBank, level,
                                                    planet.State(), income, *this);
}

void UniverseController::TryShowPiggyBank(TimeSpan offlineTimeSpan) {
    const BigInteger amount = GetOfflineAmount(offlineTimeSpan);
    // A zero amount opens no window, and without a piggy bank window the amount is only computed.
    if (amount <= BigInteger(0)) return;
    if (IPiggyBankWindow* window = context.windows.piggyBank)
        window->ShowPiggyBank(CurrencyValue{CurrencyKeys::Soft, amount});
}

// Planets

const std::string& UniverseController::SelectedPlanetId() const {
    return selectedPlanet->Data().Id();
}

void UniverseController::BuyPlanet(const std::string& planetDataId) {
    // A planet the player already has is left alone, so a repeated call does not charge twice.
    if (GetPlanetController(planetDataId) != nullptr) return;
    if (context.tutorial != nullptr) context.tutorial->FinishBuyPlanetTutorial();
    const PlanetData& planetData = context.database.PlanetsData().GetData(planetDataId);
    // The price is passed as a negative change: a price of 500 becomes a delta of -500.
    context.currencyController.CurrencyDelta(
        CurrencyValue{planetData.Price().Currency, -planetData.Price().Value});
    PlanetState& planetState = context.gameStatesProvider.States().AddPlanetState(
        planetData, context.database.ErasData(), context.timeProvider.Time());
    AddPlanetController(planetState);
    context.gameStatesProvider.Save();
    // Raised after the controller is added and the states are saved, so listeners can already look
    // the planet up. The purchase does not select it; that takes SwitchPlanet.
    PlanetBuyed.Raise(planetDataId);
}

void UniverseController::SwitchPlanet(const std::string& planetId) {
    PlanetController* planet = GetPlanetController(planetId);
    if (planet == nullptr) throw MissingKeyError("The player has no planet " + planetId);
    if (planet == selectedPlanet) return;
    // The old planet leaves the scene before the new one connects to it. Both steps happen while
    // selectedPlanet still points to the old planet.
    selectedPlanet->DisconnectView();
    if (levelScene != nullptr) planet->ConnectLevelSceneView(*levelScene);
    SelectPlanet(*planet);
    // Only the first visit starts the egg schedule. The flag is set at once and stored by the save
    // below, so later visits skip it.
    if (!planet->State().WasOpened()) {
        planet->StartScheduleEggTimerController();
        planet->State().SetWasOpened(true);
    }
    // Recomputed only after SelectPlanet has made the new planet the unit price provider.
    context.currencyController.UpdateMoneyIncome();
    context.gameStatesProvider.Save();
}

// Changes the selection in the states but does not save; SwitchPlanet saves after its remaining
// steps.
void UniverseController::SelectPlanet(PlanetController& planet) {
    selectedPlanet = &planet;
    context.gameStatesProvider.States().SetSelectedPlanetDataId(planet.Data().Id());
    context.currencyController.SetUnitPriceProvider(&planet);
}

PlanetController* UniverseController::GetPlanetController(const std::string& planetDataId) const {
    for (const std::unique_ptr<PlanetController>& planet : planets)
        if (planet->Data().Id() == planetDataId) return planet.get();
    return nullptr;
}

int UniverseController::GetPlanetIndex(const std::string& planetDataId) const {
    const auto& datas = context.database.PlanetsData().PlanetDatas();
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i].Id() == planetDataId) return static_cast<int>(i);
    return -1;
}

// Picks the planet furthest along the authored list, not the one bought last: with planets at
// authored places 2 and 0 the result is the one at 2. A planet missing from the list has index -1
// and is passed over.
PlanetController* UniverseController::LastPlanet() const {
    PlanetController* last = nullptr;
    int lastIndex = -1;
    for (const std::unique_ptr<PlanetController>& planet : planets) {
        const int index = GetPlanetIndex(planet->Data().Id());
        if (index > lastIndex) {
            lastIndex = index;
            last = planet.get();
        }
    }
    return last;
}

// Null has two meanings here: the index lies outside the authored list, or the player does not
// have the planet at that place.
PlanetController* UniverseController::TryGetPlanetController(int planetIndex) const {
    const auto& datas = context.database.PlanetsData().PlanetDatas();
    if (planetIndex < 0 || planetIndex >= static_cast<int>(datas.size())) return nullptr;
    return GetPlanetController(datas[planetIndex].Id());
}

bool UniverseController::IsEraStateExist(const std::string& eraDataId) const {
    for (const std::unique_ptr<PlanetState>& planet :
         context.gameStatesProvider.States().PlanetStates())
        if (planet->GetEraState(eraDataId) != nullptr) return true;
    return false;
}

// Infers the answer from what stands on the fields now, as no record of opened kinds is consulted.
// First finds the era that holds the kind, then looks at each planet where that era is open.
bool UniverseController::IsUnitOpened(const std::string& unitDataId) const {
    const EraData* era = nullptr;
    for (const EraData& candidate : context.database.ErasData().EraDatas()) {
        if (candidate.ContainsUnitData(unitDataId)) {
            era = &candidate;
            break;
        }
    }
    if (era == nullptr) return false;
    const int kindIndex = era->GetUnitDataIndex(unitDataId);
    for (const std::unique_ptr<PlanetController>& planet : planets) {
        const EraController* opened = planet->GetEraController(era->Id());
        if (opened == nullptr) continue;
        // A creature of the same or a later kind in the era is enough: asked about index 1, a
        // creature at index 2 answers yes, while one at index 0 does not. Failing that, an open
        // following era on the same planet also counts.
        for (const UnitController* unit : opened->Units())
            if (era->GetUnitDataIndex(unit->Data().Id()) >= kindIndex) return true;
        for (const std::string& next : era->NextEraIds())
            if (planet->GetEraController(next) != nullptr) return true;
    }
    return false;
}

// Boosters and rewards

BoosterController& UniverseController::GetBoosterController(BoosterTypes type) const {
    // The enum value is the array slot; at() throws std::out_of_range for a value beyond the four.
    return *boosters.at(static_cast<std::size_t>(type));
}

void UniverseController::ApplyReward(const RewardBase& reward) {
    ApplyReward(reward, *selectedPlanet);
}

// Dispatches on the concrete reward type. A throw in any branch skips the save at the end. Both
// creature branches refresh the money income after placing, since the field has changed.
void UniverseController::ApplyReward(const RewardBase& reward, PlanetController& planet) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        context.currencyController.CurrencyDelta(currency->Value);
    } else if (const auto* creature = dynamic_cast<const CreatureReward*>(&reward)) {
        planet.PlaceRewardedUnit(creature->UnitId);
        context.currencyController.UpdateMoneyIncome();
    } else if (const auto* random = dynamic_cast<const RandomCreatureReward*>(&reward)) {
        const int highest = planet.MaxOpenedUnitIndex().Value();
        // The upper bound is exclusive: with a highest index of 10 and offsets -3 and 0, the draw
        // is 7, 8 or 9. Early on it can fall below zero, as with a highest index of 1, and is then
        // raised to 0 below.
        const int drawn = context.random.NextInt(highest + random->MinUnitIndexOffset,
                                                 highest + random->MaxUnitIndexOffset);
        const std::optional<std::string> unitId = planet.GetUnitId(std::max(0, drawn));
        if (!unitId)
            throw MissingKeyError("No creature at index " + std::to_string(drawn) + " of planet " +
                                  planet.Data().Id());
        planet.PlaceRewardedUnit(*unitId);
        context.currencyController.UpdateMoneyIncome();
    } else if (const auto* booster = dynamic_cast<const BoosterReward*>(&reward)) {
        GetBoosterController(booster->Type).AppendTime(booster->Duration);
    } else {
        throw UnsupportedRewardError(typeid(reward).name());
    }
    // Saved the moment it is won, whatever the window shows afterwards.
    context.gameStatesProvider.Save();
}

bool UniverseController::IsEraAvailableForSelection(const std::string& eraId) const {
    return IsEraAvailable(eraId, 0);
}

// An era is available while it, or some era reachable through its successors, has no saved state
// on any planet. In a chain A, B, C with A and B opened, asking about A walks to C and gives true;
// once C is opened too, the walk ends at its empty successor list and gives false.
bool UniverseController::IsEraAvailable(const std::string& eraId, std::size_t depth) const {
    if (!IsEraStateExist(eraId)) return true;
    // Era chains are finite; the bound only protects against authored cycles.
    if (depth > context.database.ErasData().EraDatas().size()) return false;
    const std::vector<std::string>& next =
        context.database.ErasData().GetEraData(eraId).NextEraIds();
    if (next.empty()) return false;
    if (next.size() == 1) return IsEraAvailable(next.front(), depth + 1);
    for (const std::string& id : next)
        if (IsEraAvailable(id, depth + 1)) return true;
    return false;
}

// Follow-ups

bool UniverseController::IsFinalCreature(const PlanetController& planet, int unitIndex) const {
    const std::optional<std::string> unitId = planet.GetUnitId(unitIndex);
    if (!unitId) return false;
    const EraController* era = planet.GetEraControllerContainsUnitData(*unitId);
    // The era must be open on this planet and have no successor; the creature must then be the
    // last in that era's list.
    if (era == nullptr || !era->Data().NextEraIds().empty()) return false;
    const std::vector<std::string>& ids = era->Data().UnitDataIds();
    return !ids.empty() && ids.back() == *unitId;
}

PlanetController& UniverseController::AddPlanetController(PlanetState& planetState) {
    const PlanetData& planetData = context.database.PlanetsData().GetData(planetState.DataId());
    // The controllers live on the heap, so references to them, such as the one captured below,
    // stay valid when the vector grows.
    planets.push_back(std::make_unique<PlanetController>(planetData, planetState, planetContext));
    PlanetController& planet = *planets.back();
    const int planetIndex = GetPlanetIndex(planetData.Id());
    // The planet's authored index is captured by value, while the era index comes from the event.
    planetSubscriptions.push_back(planet.EraControllers().SubscribeItemAdded(
        [this, planetIndex](int index, EraController* const&) {
            NewEraOpened.Raise(planetIndex, index);
        }));
    planetSubscriptions.push_back(planet.MaxOpenedUnitIndex().SubscribeOnValueChanged(
        [this, &planet](const int& unitIndex) { OnNewUnitOpened(planet, unitIndex); }));
    return planet;
}

void UniverseController::OnNewUnitOpened(PlanetController& planet, int unitIndex) {
    // Indexes count from zero and authored levels from one, so index 6 is level 7. The level
    // checks below test for equality, not for having reached the level.
    const int level = unitIndex + 1;
    if (IWorldTutorial* tutorial = context.tutorial) {
        if (level == context.database.RouletteData().UnitLevelRequired())
            tutorial->TryStartRouletteTutorial();
        // The tutorial is asked only for a final creature, and is told whether the player already
        // has more than one planet. The states are saved only if it really starts.
        if (IsFinalCreature(planet, unitIndex) &&
            tutorial->TryStartBuyPlanetTutorial(planets.size() > 1))
            context.gameStatesProvider.Save();
        if (level == context.database.MissionsData().OpenedCreatureLevelRequired())
            tutorial->TryStartMissionTutorial();
    }
    if (IUnitLevelOffers* offers = context.windows.unitLevelOffers)
        offers->UnitLevelReached(planet, unitIndex);
    if (level == context.database.InterstitionData().UnitLevelRequired() &&
        context.windows.ads != nullptr)
        context.windows.ads->ResetInterval();
    // Raised after the tutorials, offers and ad interval have been handled, and for whichever
    // planet changed, selected or not.
    NewUnitOpened.Raise(GetPlanetIndex(planet.Data().Id()), unitIndex);
}

}  // namespace game
