/*
 * Runs one planet: it owns the era controllers, feeds eggs into the first era through a
 * replaceable timer, and decides what a merge produces. A merge passes through two steps, first
 * the request, which checks room or asks for a branch, then the completion, which spawns the
 * result, opens an era if needed and pays rewards. The current era can exist without a scene;
 * connecting one only lends it a view. Global creature indices run through the eras in the order
 * they were opened, so that order underlies prices, incomes and milestones. Eras report back
 * through subscriptions made when they are created.
 */
#include "game/world/PlanetController.h"

#include <spdlog/spdlog.h>

#include "game/core/ITimeProvider.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/ErasData.h"
#include "game/data/FlyingChestData.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/MissingKeyError.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitsData.h"
#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/PlanetUnitFormulas.h"
#include "game/foundation/Random.h"
#include "game/states/IFlyingChestStates.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/PlanetState.h"
#include "game/world/EggSpawnInterval.h"
#include "game/world/EggTimerController.h"
#include "game/world/IEraAvailability.h"
#include "game/world/ILevelScene.h"
#include "game/world/ISpawnCoordinateProvider.h"
#include "game/world/IWorldTutorial.h"
#include "game/world/ScheduleEggTimerController.h"
#include "game/world/TutorialEggTimerController.h"

namespace game {

namespace {

// The burst of eggs when a planet is first shown: (fraction of the interval, eggs).
constexpr std::pair<float, int> OpeningSchedule[] = {{0.f, 2}, {0.5f, 2},  {1.f, 2},   {0.5f, 2},
                                                     {1.f, 1}, {0.33f, 1}, {0.66f, 1}, {1.f, 1}};

// What the player gets for a creature never seen on the planet before.
const CurrencyValue NewUnitReward{CurrencyKeys::Hard, BigInteger(1)};

}  // namespace

// The era context is built here because the eras created in the body receive it, and it names this
// planet as their price provider.
PlanetController::PlanetController(const PlanetData& data, PlanetState& state,
                                   PlanetControllerContext context)
    : data(data),
      state(state),
      context(context),
      eraContext{
          .unitsData = context.unitsData,
          .gameStatesSaver = context.gameStatesSaver,
          .timeProvider = context.timeProvider,
          .currencyController = context.currencyController,
          .eggCreatureLevelUpgradeData = data.EggCreatureLevelUpgradeData(),
          .eggCreatureLevelUpgradeState =
              state.GetUpgradeState(data.EggCreatureLevelUpgradeData().Id()),
          .priceProvider = *this,
          .spawnCoordinateProvider = context.spawnCoordinateProvider,
          .unitAIFactory = context.unitAIFactory,
          .feedback = context.windows.feedback,
      } {
    // Saved eras are restored in their stored order, which must be kept: the first one receives
    // the eggs and the global indices count along it.
    for (const std::unique_ptr<EraState>& eraState : state.EraStates())
        CreateEraController(context.erasData.GetEraData(eraState->DataId()), *eraState);
    // During the tutorial `eggTimer` itself stays unset and just the displayed timer is filled, so
    // UpdateProcess has no timer to step. Eggs restored from the save must be watched here, since
    // OnSpawnedEgg watches just the new ones.
    if (InMergeTutorial() && !eraControllers.Value().empty()) {
        // No egg comes on its own while the first eggs are being taught.
        tutorialEggTimer = std::make_unique<TutorialEggTimerController>();
        eggTimerView.SetValue(tutorialEggTimer.get());
        for (EggController* egg : eraControllers.Value().front()->Eggs()) WatchTutorialEgg(*egg);
    } else {
        InitEggTimerController();
    }
    // With no scene connected at this point, this only selects the era; the view follows in
    // ConnectLevelSceneView.
    if (!eraControllers.Value().empty()) SwitchEra(*eraControllers.Value().front(), 0);

    combineCreaturesRewardController.LoadModel(CombineCreaturesRewardModel{
        .CurrencyController = &context.currencyController,
        .CombineCreaturesRewardUpgradeData = &data.CombineCreaturesRewardUpgradeData(),
        .CombineCreaturesRewardUpgradeState =
            &state.GetUpgradeState(data.CombineCreaturesRewardUpgradeData().Id()),
        .CombineCreaturesRewardUpgradeCountProvider = &state,
        .GameStatesSaver = &context.gameStatesSaver,
        .Reward = data.CombineCreaturesReward(),
    });
    if (IBonusEvolutionWindow* window = context.windows.bonusEvolution) {
        bonusEvolutionClaimed = window->BonusEvolutionClaimed.Subscribe(
            [this](UnitController& unit, const UnitData& next) {
                OnBonusEvolutionClaimed(unit, next);
            });
    }
    // The interval is worked out anew whenever the booster's remaining time changes, so both the
    // start and the end of the boost reach the egg timer.
    birthrateChanged =
        context.boosterControllersProvider.GetBoosterController(BoosterTypes::BirthrateBoost_x2)
            .TimeLeft()
            .SubscribeOnValueChanged([this](const TimeSpan&) { UpdateSpawnInterval(); });
    // Needs the eras in place, because the index is summed over them.
    maxOpenedUnitIndex.SetValue(GetMaxOpenedUnitIndex());
    // Creatures on the current era stop wandering while the roulette window covers the field. The
    // era is looked up when the event arrives, not when subscribing, as it may have changed by
    // then.
    if (IEraPanelLink* eraPanel = context.windows.eraPanel) {
        rouletteShowed = eraPanel->RouletteWindowShowed.Subscribe([this] {
            if (currentEra.Value() != nullptr) currentEra.Value()->EnableUnitAI(false);
        });
        rouletteHidden = eraPanel->RouletteWindowHide.Subscribe([this] {
            if (currentEra.Value() != nullptr) currentEra.Value()->EnableUnitAI(true);
        });
    }
}

// The views belong to the scene, which may already be gone at the end of the run: nothing here
// touches them. The eras' handlers go first, then the eras.
PlanetController::~PlanetController() {
    tutorialEggSubscriptions.clear();
    eraSubscriptions.clear();
}

// Frame, scene and eras

void PlanetController::UpdateProcess(float deltaTime) {
    // The flag is cleared before landing, so a change of room during the landing can set it again
    // and request another pass in the next frame.
    if (roomForWaitingBoxes) {
        roomForWaitingBoxes = false;
        if (!state.WaitingBoxes().empty()) LandWaitingBoxes();
    }
    if (eggTimer != nullptr) eggTimer->Update();
    // Update has returned by now, so a timer that was replaced from inside its own event can be
    // destroyed.
    replacedEggTimer.reset();
    if (EraController* era = currentEra.Value()) era->UpdateProcess(deltaTime);
}

// Needs at least one opened era. The planet returns to its first era whichever one was selected
// before, and a scene connected earlier is released first.
void PlanetController::ConnectLevelSceneView(ILevelScene& scene) {
    DisconnectView();
    levelScene = &scene;
    EraController& first = *eraControllers.Value().front();
    // DisconnectView above returns early when no scene was connected, so the current era is
    // released here as well.
    if (currentEra.Value() != nullptr) currentEra.Value()->DisconnectView();
    currentEra.SetValue(&first);
    IEraView& view = scene.GetEraViewForUse();
    view.SetActive(true);
    view.SetOrderIndex(1);
    ConnectEraView(first, view);
    scene.UpdateOrdering();
    TryShowFlyingChest();
    // Comes last because the hint reads creature and egg views, which exist once the era has its
    // view.
    if (InMergeTutorial()) ShowMergeTutorialHint();
}

// Does nothing without a scene. The era lets go of its view before the view is stopped, put behind
// and switched off, and the selected era itself is kept.
void PlanetController::DisconnectView() {
    if (levelScene == nullptr) return;
    if (EraController* era = currentEra.Value()) era->DisconnectView();
    if (currentEraView != nullptr) {
        currentEraView->StopShowAnimation();
        currentEraView->SetOrderIndex(0);
        currentEraView->SetActive(false);
    }
    // Dropped together with the view, so a later touch on that view's chest cannot reach a planet
    // that is no longer shown.
    chestClicked.Reset();
    currentEraView = nullptr;
    levelScene = nullptr;
    if (ITutorialHints* hints = context.windows.tutorialHints;
        hints != nullptr && InMergeTutorial()) {
        hints->StopEggTutorial();
        hints->StopMergeTutorial();
    }
}

// `direction` is the side the new field slides in from, with 0 for a change in place. The old era
// gives up its view before the new era is selected, but the old view remains active behind until
// the new one has faded in. Without a scene just the selection changes.
void PlanetController::SwitchEra(EraController& eraController, int direction) {
    IEraView* previousView = nullptr;
    if (EraController* previous = currentEra.Value()) {
        previous->DisconnectView();
        if (currentEraView != nullptr) {
            currentEraView->StopShowAnimation();
            currentEraView->SetOrderIndex(0);
            chestClicked.Reset();
            previousView = currentEraView;
            currentEraView = nullptr;
        }
    }
    currentEra.SetValue(&eraController);
    if (levelScene == nullptr) return;
    IEraView& view = levelScene->GetEraViewForUse();
    view.SetActive(true);
    ConnectEraView(eraController, view);
    view.SetOrderIndex(1);
    view.PlayShowAnimation(direction, [previousView, &view] {
        // The scene may hand back the view that was already in use, and switching that one off
        // would hide the new field.
        if (previousView != nullptr && previousView != &view) previousView->SetActive(false);
    });
    levelScene->UpdateOrdering();
}

// Assigning `chestClicked` replaces the former subscription, so touches are heard from one era
// view at a time.
void PlanetController::ConnectEraView(EraController& era, IEraView& view) {
    era.ConnectView(&view);
    currentEraView = &view;
    chestClicked = view.FlyingChestClicked.Subscribe([this] { OnFlyingChestClicked(); });
}

EraController* PlanetController::GetEraController(const std::string& eraId) const {
    for (EraController* era : eraControllers.Value())
        if (era->Data().Id() == eraId) return era;
    return nullptr;
}

// Searches opened eras alone, so null means that the creature's era is not open on this planet
// yet.
EraController* PlanetController::GetEraControllerContainsUnitData(
    const std::string& unitDataId) const {
    for (EraController* era : eraControllers.Value())
        if (era->Data().ContainsUnitData(unitDataId)) return era;
    return nullptr;
}

int PlanetController::GetEraControllerIndex(const EraController& eraController) const {
    const auto& eras = eraControllers.Value();
    for (std::size_t i = 0; i < eras.size(); ++i)
        if (eras[i] == &eraController) return static_cast<int>(i);
    return -1;
}

// Next means next in opening order, not next in the authored data: the result is null for the last
// opened era even when its data names a following one.
EraController* PlanetController::GetNextEraController(const EraController& eraController) const {
    const int index = GetEraControllerIndex(eraController);
    const auto& eras = eraControllers.Value();
    if (index < 0 || index + 1 >= static_cast<int>(eras.size())) return nullptr;
    return eras[index + 1];
}

// Creatures by index

std::optional<std::string> PlanetController::GetUnitId(int globalUnitIndex) const {
    // Subtracts the sizes of the earlier eras. With eras of 5 and 4 creatures, index 6 fails 6 <
    // 5, the offset becomes 5, and 6 < 9 gives position 1 of the second era; index 9 yields none.
    if (globalUnitIndex < 0) return std::nullopt;
    int offset = 0;
    for (const EraController* era : eraControllers.Value()) {
        const auto& ids = era->Data().UnitDataIds();
        if (globalUnitIndex < offset + static_cast<int>(ids.size()))
            return ids[globalUnitIndex - offset];
        offset += static_cast<int>(ids.size());
    }
    return std::nullopt;
}

// This is the position inside the creature's own era, with -1 when no opened era holds it.
// GetGlobalUnitIndex gives the position across the planet.
int PlanetController::GetUnitIndex(const std::string& unitId) const {
    const EraController* era = GetEraControllerContainsUnitData(unitId);
    return era == nullptr ? -1 : era->Data().GetUnitDataIndex(unitId);
}

// The reverse of GetUnitId. An unopened era throws instead of returning -1, so the price and
// income methods that rely on it throw too.
int PlanetController::GetGlobalUnitIndex(const std::string& unitId) const {
    int offset = 0;
    for (const EraController* era : eraControllers.Value()) {
        const int index = era->Data().GetUnitDataIndex(unitId);
        if (index >= 0) return offset + index;
        offset += static_cast<int>(era->Data().UnitDataIds().size());
    }
    throw MissingKeyError("Creature " + unitId + " is on no opened era of planet " + data.Id());
}

// Earlier eras count in full, since the last one is opened by merging past them. With eras of 5
// and 4 creatures before the last, and position 1 as the highest reached there, the result is 9 +
// 1 = 10. A planet without eras gives 0.
int PlanetController::GetMaxOpenedUnitIndex() const {
    const auto& eras = eraControllers.Value();
    if (eras.empty()) return 0;
    int sum = 0;
    for (std::size_t i = 0; i + 1 < eras.size(); ++i)
        sum += static_cast<int>(eras[i]->Data().UnitDataIds().size());
    return sum + eras.back()->MaxSpawnedUnitIndex();
}

// Walks the authored data from the start era and takes the first branch at each fork, whatever the
// player has opened. The closing era is left before its creatures are added, so eras of 5 and 4
// followed by a closing one give 9, the global index at which that closing era begins on this
// path.
int PlanetController::GetPlanetUnitsCount() const {
    int count = 0;
    const EraData* era = &context.erasData.GetEraData(data.StartEraId());
    // The bound by the number of authored eras ends the walk even if the data were to form a loop.
    for (std::size_t guard = 0; guard < context.erasData.EraDatas().size(); ++guard) {
        if (era->NextEraIds().empty()) break;
        count += static_cast<int>(era->UnitDataIds().size());
        era = &context.erasData.GetEraData(era->NextEraIds().front());
    }
    return count;
}

// Crosses into the following era after the last creature of one. None means that the creature is
// on no opened era, or that no further era with creatures is open.
std::optional<std::string> PlanetController::GetNextUnitDataId(const std::string& unitId) const {
    const EraController* era = GetEraControllerContainsUnitData(unitId);
    if (era == nullptr) return std::nullopt;
    const auto& ids = era->Data().UnitDataIds();
    const int index = era->Data().GetUnitDataIndex(unitId);
    if (index + 1 < static_cast<int>(ids.size())) return ids[index + 1];
    const EraController* next = GetNextEraController(*era);
    if (next == nullptr || next->Data().UnitDataIds().empty()) return std::nullopt;
    return next->Data().UnitDataIds().front();
}

// Does not check for room itself; PlaceRewardedUnit and LandWaitingBoxes check before calling. An
// unopened era throws before any state is added.
UnitController& PlanetController::AddUnit(const std::string& unitId) {
    EraController* era = GetEraControllerContainsUnitData(unitId);
    if (era == nullptr)
        throw MissingKeyError("Creature " + unitId + " is on no opened era of planet " + data.Id());
    UnitState& unitState = era->State().AddUnitState(unitId);
    // Position, box and count are filled in before the controller is made, so SpawnBuyedUnit
    // receives a complete state.
    unitState.SetPosition(context.spawnCoordinateProvider.GetSpawnCoordinate());
    unitState.SetInBox(true);
    unitState.Count().SetValue(1);
    return era->SpawnBuyedUnit(context.unitsData.GetUnitData(unitId), unitState);
}

// A creature lands directly when its era has room and no box is waiting. Otherwise it joins the
// end of the list, so that it cannot overtake a box that came earlier for the same era.
void PlanetController::PlaceRewardedUnit(const std::string& unitId) {
    const EraController* era = GetEraControllerContainsUnitData(unitId);
    if (era == nullptr)
        throw MissingKeyError("Creature " + unitId + " is on no opened era of planet " + data.Id());
    if (era->CanSpawnUnit().Value() && state.WaitingBoxes().empty()) {
        AddUnit(unitId);
        return;
    }
    spdlog::info("The field of {} is full: the won {} waits in its box", era->Data().Id(), unitId);
    state.AddWaitingBox(unitId);
    // The list may hold boxes for several eras, so this creature can still land at once when the
    // waiting ones belong to another, full era.
    LandWaitingBoxes();
    if (!state.WaitingBoxes().empty())
        if (IWaitingBoxNotice* notice = context.windows.waitingBox) notice->ShowBoxWaits();
}

// Goes through the list in order and skips boxes whose era is full or not open, so one full era
// does not hold up the others.
void PlanetController::LandWaitingBoxes() {
    bool landed = false;
    for (std::size_t index = 0; index < state.WaitingBoxes().size();) {
        // Copied, because the entry is removed from the list before the id is used again.
        const std::string unitId = state.WaitingBoxes()[index];
        EraController* era = GetEraControllerContainsUnitData(unitId);
        // Room is read again for each box, since every landing takes a place: with one free place
        // and two boxes for that era, the first lands and the second stays.
        if (era == nullptr || !era->CanSpawnUnit().Value()) {
            ++index;
            continue;
        }
        // The index is not advanced after a removal, because the following box moves into this
        // position.
        state.RemoveWaitingBox(index);
        AddUnit(unitId);
        landed = true;
    }
    // With nothing landed, the income and the save are left alone.
    if (!landed) return;
    context.currencyController.UpdateMoneyIncome();
    context.gameStatesSaver.Save();
}

// Translates a global index into an id and throws when the index is negative or beyond the opened
// eras.
UnitController& PlanetController::AddUnit(int globalUnitIndex) {
    const std::optional<std::string> unitId = GetUnitId(globalUnitIndex);
    if (!unitId)
        throw MissingKeyError("No creature at index " + std::to_string(globalUnitIndex) +
                              " of planet " + data.Id());
    return AddUnit(*unitId);
}

// Egg timers

void PlanetController::StartScheduleEggTimerController() {
    if (eraControllers.Value().empty()) return;
    // Must precede the new timer: SetEggTimer reads this time from the first era, so the opening
    // burst is measured from now and not from an older egg.
    eraControllers.Value().front()->State().SetLastSpawnEggDateTime(context.timeProvider.Time());
    InitScheduleEggTimerController();
}

void PlanetController::InitScheduleEggTimerController() {
    auto timer = std::make_unique<ScheduleEggTimerController>(context.timeProvider);
    ScheduleEggTimerController& schedule = *timer;
    SetEggTimer(std::move(timer));
    // Subscribed after SetEggTimer, which clears this subscription. When the burst has run out,
    // its handler puts the ordinary timer in place, and the schedule timer survives its own event
    // in `replacedEggTimer`.
    scheduleIsEmpty = schedule.ScheduleIsEmpty.Subscribe([this] { InitEggTimerController(); });
    // The eight entries add up to twelve eggs: four pairs and then four single ones.
    for (const auto& [factor, count] : OpeningSchedule) schedule.ScheduleEggSpawn(factor, count);
}

void PlanetController::InitEggTimerController() {
    SetEggTimer(std::make_unique<EggTimerController>(context.timeProvider));
}

void PlanetController::SetEggTimer(std::unique_ptr<IEggTimer> timer) {
    // A timer may be replaced from its own event: it lives on until the frame step ends.
    replacedEggTimer = std::move(eggTimer);
    // Belongs to the old timer; left in place, its end of schedule could replace the timer that is
    // installed now.
    scheduleIsEmpty.Reset();
    eggTimer = std::move(timer);
    if (!eraControllers.Value().empty()) {
        EraController& first = *eraControllers.Value().front();
        // Timing, room and interval are set before the subscription and before the timer is
        // published, so listeners meet a fully prepared one. The first era both remembers the last
        // egg and answers whether another fits.
        eggTimer->SetLastSpawnTime(first.State().LastSpawnEggDateTime());
        eggTimer->SetCanSpawnProvider(&first);
    }
    eggTimerLevelChanged =
        state.GetUpgradeState(data.EggTimerUpgradeData().Id())
            .UpgradeLevel()
            .SubscribeOnValueChanged([this](const int&) { UpdateSpawnInterval(); });
    UpdateSpawnInterval();
    spawnedEgg = eggTimer->SpawnedEgg().Subscribe([this] { OnSpawnedEgg(); });
    // Moves watchers over to the new timer while the old one is still alive.
    eggTimerView.SetValue(eggTimer.get());
}

// Called when the timer is set, when its upgrade level changes and when the birthrate booster's
// time changes. It returns early while there is no such timer, as during the merge tutorial.
void PlanetController::UpdateSpawnInterval() {
    if (eggTimer == nullptr) return;
    const int level = state.GetUpgradeState(data.EggTimerUpgradeData().Id()).UpgradeLevel().Value();
    eggTimer->SetSpawnInterval(
        EggSpawnInterval::Get(data, level, context.boosterControllersProvider));
}

// Eggs go to the first era whichever era is on screen. Besides the timer, the tutorial calls this
// directly when it needs an egg, so room is checked here and not left to the timer.
void PlanetController::OnSpawnedEgg() {
    EraController& first = *eraControllers.Value().front();
    if (!first.CanSpawnUnit().Value()) {
        spdlog::warn("Try spawn when era is full");
        return;
    }
    EggController& egg = first.SpawnEgg();
    if (InMergeTutorial()) WatchTutorialEgg(egg);
}

// Merges

int PlanetController::IndexOrThrow(const EraController& era, const UnitController& unit) const {
    // A creature missing from its era's data means that the event and the data disagree, so this
    // throws rather than letting -1 pass as a position.
    const int index = era.Data().GetUnitDataIndex(unit.Data().Id());
    if (index < 0) throw MissingKeyError("Can't find unitData in this era");
    return index;
}

// Decides whether a drop may become a merge. Inside the era it starts at once; from the era's last
// creature it depends on the next era: open with room starts, open and full shows the dialog, a
// single unopened one starts and is opened on completion, and several unopened ones ask the
// player.
void PlanetController::OnTryCombineUnits(EraController& era, const CombineUnitsEventArgs& args) {
    const int index = IndexOrThrow(era, args.UnitA);
    if (!era.CanCombineUnits(args.UnitA, args.UnitB)) return;
    const int count = static_cast<int>(era.Data().UnitDataIds().size());
    // With five creatures in the era, index 3 has a successor in it; index 4 is the last and goes
    // on to the next era.
    if (index + 1 < count) {
        era.StartCombineUnits(args.UnitA, args.UnitB);
        return;
    }
    const std::vector<std::string>& nextEraIds = era.Data().NextEraIds();
    EraController* target = nullptr;
    // One opened branch settles the matter: later merges go there without asking again.
    for (const std::string& id : nextEraIds) {
        target = GetEraController(id);
        if (target != nullptr) break;
    }
    if (target != nullptr) {
        if (!target->CanSpawnUnit().Value()) {
            if (IEraFullWindow* window = context.windows.eraFull)
                window->ShowEraFull(target->MaxUnitsCount());
            return;
        }
        era.StartCombineUnits(args.UnitA, args.UnitB);
        return;
    }
    if (nextEraIds.empty()) return;  // the final creature does not merge
    if (nextEraIds.size() == 1) {
        era.StartCombineUnits(args.UnitA, args.UnitB);
        return;
    }
    std::vector<const EraData*> choices;
    for (const std::string& id : nextEraIds)
        if (context.eraAvailability.IsEraAvailableForSelection(id))
            choices.push_back(&context.erasData.GetEraData(id));
    if (choices.empty()) {
        // Every branch looks explored elsewhere: still offer them all, or the field is stuck.
        for (const std::string& id : nextEraIds)
            choices.push_back(&context.erasData.GetEraData(id));
    }
    IEraChoiceWindow* window = context.windows.eraChoice;
    if (window == nullptr) {
        spdlog::warn("No era choice window: the merge into {} waits", nextEraIds.front());
        return;
    }
    // The player answers later, so the pair is kept as pointers together with its kind, and
    // StartCombineIfStillThere examines all of it again.
    UnitController* unitA = &args.UnitA;
    UnitController* unitB = &args.UnitB;
    const UnitData* kind = &args.UnitA.Data();
    EraController* source = &era;
    window->ShowSelectEraWindow(choices, [this, source, unitA, unitB, kind](const std::string& id) {
        // Stored before the merge starts, because OnCombineUnits asks EraToOpenAfter for it when
        // the merge completes.
        selectedEraId = id;
        StartCombineIfStillThere(*source, *unitA, *unitB, *kind);
    });
}

// The field may have changed while the choice window was open. Both creatures must still be on it,
// be of the kind they had when the question was asked, and still be allowed to combine; otherwise
// the answer starts no merge.
void PlanetController::StartCombineIfStillThere(EraController& era, UnitController& unitA,
                                                UnitController& unitB, const UnitData& kind) {
    const auto& units = era.Units();
    // Compares addresses first, so a creature that has gone is not read.
    const bool present = std::find(units.begin(), units.end(), &unitA) != units.end() &&
                         std::find(units.begin(), units.end(), &unitB) != units.end();
    if (!present || &unitA.Data() != &kind || &unitB.Data() != &kind) return;
    if (era.CanCombineUnits(unitA, unitB)) era.StartCombineUnits(unitA, unitB);
}

// A single successor needs no choice. With several, the stored selection counts only if it is one
// of this era's successors, so a choice made for another era is not applied here.
std::optional<std::string> PlanetController::EraToOpenAfter(const EraController& era) const {
    const std::vector<std::string>& nextEraIds = era.Data().NextEraIds();
    if (nextEraIds.size() == 1) return nextEraIds.front();
    if (std::find(nextEraIds.begin(), nextEraIds.end(), selectedEraId) != nextEraIds.end())
        return selectedEraId;
    return std::nullopt;
}

// Completes a merge and fixes its result. Setting `args.Refused` tells the era that nothing was
// made, and both refusals happen before anything is spawned or rewarded.
void PlanetController::OnCombineUnits(EraController& era, CombineUnitsEventArgs& args) {
    const int index = IndexOrThrow(era, args.UnitA);
    const auto& ids = era.Data().UnitDataIds();
    EraController* target = &era;
    std::string newUnitId;
    bool eraOpened = false;
    if (index + 1 < static_cast<int>(ids.size())) {
        newUnitId = ids[index + 1];
    } else {
        target = GetNextEraController(era);
        if (target == nullptr) {
            const std::optional<std::string> eraId = EraToOpenAfter(era);
            // An era that is already open must not be added a second time, so the merge is refused
            // instead.
            if (!eraId || GetEraController(*eraId) != nullptr) {
                spdlog::warn("No next era to merge {} into; both creatures stay",
                             args.UnitA.Data().Id());
                args.Refused = true;
                return;
            }
            // The state is added to the planet first, as the controller works on it, and the spawn
            // time is set to now so that it does not hold an empty date.
            EraState& eraState = state.AddEraState(*eraId);
            eraState.SetLastSpawnEggDateTime(context.timeProvider.Time());
            target = &CreateEraController(context.erasData.GetEraData(*eraId), eraState);
            eraOpened = true;
        }
        if (target->Data().UnitDataIds().empty()) {
            args.Refused = true;
            return;
        }
        newUnitId = target->Data().UnitDataIds().front();
    }
    // Read before AnnounceNewUnit marks the kind as seen. It separates a first creature, which
    // earns a reward and a window, from a repeated one, which may get an evolution offer.
    const bool wasSpawned = state.IsUnitWasSpawned(newUnitId);
    // Copied before the spawn, so the steps below do not depend on the merged creatures.
    const RelativeScreenPosition position = args.UnitA.State().Position();
    UnitController& unit =
        target->SpawnCombinedUnit(context.unitsData.GetUnitData(newUnitId), position);
    // Each completed merge counts towards the merge reward. Without a scene there is no field
    // point, and the zero vector is passed.
    combineCreaturesRewardController.UnitsCombine(
        levelScene != nullptr ? levelScene->ToWorldPosition(position) : engine::Vector2{});
    if (wasSpawned) {
        TryShowUnitBonusEvolution(unit);
    } else {
        AnnounceNewUnit(*target, newUnitId, eraOpened);
    }
    // The result lives in another era than the one where the merge took place, so it is shown
    // flying to that era's button.
    if (target != &era) {
        if (IEraPanelLink* eraPanel = context.windows.eraPanel)
            eraPanel->PlayUnitAnimation(newUnitId, FieldPoint(position),
                                        GetEraControllerIndex(*target));
    }
    // Comes last, so the save in EndMergeTutorial follows the new creature and its reward.
    if (InMergeTutorial()) EndMergeTutorial();
}

std::optional<engine::Vector2> PlanetController::FieldPoint(RelativeScreenPosition position) const {
    if (levelScene == nullptr) return std::nullopt;
    return levelScene->ToWorldPosition(position);
}

// Runs once for each kind on a planet, because the kind is marked as seen straight away and later
// merges into it take the other path in OnCombineUnits.
void PlanetController::AnnounceNewUnit(EraController& targetEra, const std::string& unitId,
                                       bool eraOpened) {
    state.AddUnitSpawned(unitId);
    // Credited now and saved with the merge; the window only shows it flying to the balance.
    context.currencyController.CurrencyDelta(NewUnitReward);
    if (INewCreatureWindow* window = context.windows.newCreature) {
        std::function<void()> closed;
        if (eraOpened) {
            // Runs when the player closes the window, so the current era is looked up at that
            // moment. The new era is put on screen first and then announced.
            closed = [this, window] {
                if (EraController* current = currentEra.Value()) {
                    if (EraController* next = GetNextEraController(*current)) SwitchEra(*next, 0);
                }
                window->ShowNewEraWindow(state);
            };
        }
        window->ShowNewUnitWindow(unitId, targetEra.Data(), NewUnitReward, std::move(closed));
    }
    const int globalIndex = GetGlobalUnitIndex(unitId);
    // Levels count from 1 and indices from 0: a required level of 7 matches index 6. The equality
    // starts the chest at the moment that level is reached; later chests come from
    // TryShowFlyingChest.
    if (AdsEnabled() && globalIndex + 1 == context.flyingChestData.OpenedCreatureLevelRequired())
        StartFlyingChest();
    // Raised only upwards, and after the reward and window are dealt with, so listeners see the
    // new creature already recorded.
    if (globalIndex > maxOpenedUnitIndex.Value()) maxOpenedUnitIndex.SetValue(globalIndex);
}

// A swipe past the first or last opened era does nothing, and an interstitial is offered only
// after a real switch. In a planet with three eras, index 2 with direction 1 gives 3 and is
// ignored.
void PlanetController::OnTrySwitchEra(EraController& era, int direction) {
    const int index = GetEraControllerIndex(era) + direction;
    const auto& eras = eraControllers.Value();
    if (direction == 0 || index < 0 || index >= static_cast<int>(eras.size())) return;
    SwitchEra(*eras[index], direction);
    if (context.windows.ads != nullptr) context.windows.ads->TryShowInterstition();
}

// The merge tutorial

bool PlanetController::InMergeTutorial() const {
    return context.tutorial != nullptr && context.tutorial->NowIsEggCrackStep();
}

void PlanetController::WatchTutorialEgg(EggController& egg) {
    // Keyed by the controller's address. Watching the same controller again replaces its former
    // subscriptions, so its events are not handled twice.
    TutorialEggSubscriptions& watched = tutorialEggSubscriptions[&egg];
    watched.landed = egg.Dropdowned.Subscribe([this](EggController&) {
        if (InMergeTutorial() && IsConnected()) ShowMergeTutorialHint();
    });
    // The era hatches the egg first (it subscribed when it made the egg), so the new creature
    // is on the field when this runs.
    watched.cracked =
        egg.EggCracked.Subscribe([this](EggController& cracked) { OnTutorialEggCracked(cracked); });
}

void PlanetController::OnTutorialEggCracked(EggController& egg) {
    // The egg's controller goes back to its era's pool and may come back as another egg.
    tutorialEggSubscriptions.erase(&egg);
    if (!InMergeTutorial()) return;
    if (ITutorialHints* hints = context.windows.tutorialHints) hints->StopEggTutorial();
    EraController& first = *eraControllers.Value().front();
    // With a scene the hint moves on to the next target and orders an egg itself when needed.
    // Without one there is nothing to point at, so the next egg is supplied directly until two
    // creatures exist.
    if (IsConnected()) {
        ShowMergeTutorialHint();
    } else if (first.Units().size() < 2 && first.Eggs().empty()) {
        OnSpawnedEgg();
    }
}

// With two creatures of one kind on the first field the hint carries one to the other;
// otherwise it points at an egg to touch. A field left with neither (the game was closed
// half-way) gets its egg now, or the tutorial could never end.
void PlanetController::ShowMergeTutorialHint() {
    ITutorialHints* hints = context.windows.tutorialHints;
    if (hints == nullptr || eraControllers.Value().empty()) return;
    EraController* first = eraControllers.Value().front();
    // Reads the creature by its place in the list on every frame. A place that no longer exists,
    // or a creature without an active view, answers none and hides the pointer.
    const auto unitAt = [this, first](std::size_t index) -> std::optional<engine::Vector2> {
        const auto& units = first->Units();
        if (levelScene == nullptr || index >= units.size()) return std::nullopt;
        const IUnitView* view = units[index]->GetView();
        if (view == nullptr || !view->IsActive()) return std::nullopt;
        return levelScene->ToWorldPosition(view->RelativePosition());
    };
    const auto& units = first->Units();
    for (std::size_t a = 0; a < units.size(); ++a) {
        for (std::size_t b = a + 1; b < units.size(); ++b) {
            // Same kind means the same data object; the first such pair in field order is used.
            if (&units[a]->Data() != &units[b]->Data()) continue;
            hints->StopEggTutorial();
            hints->StartMergeTutorial([unitAt, a] { return unitAt(a); },
                                      [unitAt, b] { return unitAt(b); }, units[a]->Data().Id());
            return;
        }
    }
    hints->StopMergeTutorial();
    if (first->Eggs().empty()) {
        OnSpawnedEgg();
        return;  // the hint follows once the new egg has landed
    }
    // Follows the first egg of the list, so the pointer moves on by itself when that egg is gone
    // and another takes its place.
    hints->StartEggTutorial([this, first]() -> std::optional<engine::Vector2> {
        if (levelScene == nullptr || first->Eggs().empty()) return std::nullopt;
        const IEggView* view = first->Eggs().front()->GetView();
        if (view == nullptr) return std::nullopt;
        return levelScene->ToWorldPosition(view->RelativePosition());
    });
}

// Called only while InMergeTutorial holds, which guarantees that the tutorial pointer is set. The
// step is finished first, so eggs spawned from here on are no longer watched.
void PlanetController::EndMergeTutorial() {
    context.tutorial->FinishMergeTutorial();
    if (ITutorialHints* hints = context.windows.tutorialHints) {
        hints->StopEggTutorial();
        hints->StopMergeTutorial();
    }
    tutorialEggSubscriptions.clear();
    if (eraControllers.Value().empty()) return;
    eraControllers.Value().front()->State().SetLastSpawnEggDateTime(context.timeProvider.Time());
    InitScheduleEggTimerController();
    // Released after the schedule timer has been published, since until then the displayed timer
    // still pointed to this one.
    tutorialEggTimer.reset();
    context.gameStatesSaver.Save();
}

// Flying chest and bonus evolution

bool PlanetController::AdsEnabled() const {
    return context.windows.ads != nullptr && !context.windows.ads->DisableAds();
}

void PlanetController::TryShowFlyingChest() {
    if (!AdsEnabled()) return;
    // Level is the highest index plus 1. With a required level of 7, index 5 gives 6 and stops
    // here, while index 6 passes on to the interval check.
    if (GetMaxOpenedUnitIndex() + 1 < context.flyingChestData.OpenedCreatureLevelRequired()) return;
    const TimeSpan sinceLast =
        context.timeProvider.Time() - context.flyingChestStates.LastOpenChestTime();
    if (sinceLast >= context.flyingChestData.Interval()) StartFlyingChest();
}

void PlanetController::StartFlyingChest() {
    // With no field on screen the chest is skipped, not remembered for later.
    if (currentEraView != nullptr) currentEraView->StartFlyingChest();
}

// Rewards that depend on income are turned into fixed soft currency at the moment of the touch, so
// a later change of income does not alter the offer. An income of 200 with a factor of 30 becomes
// 6000, under the same chance; other rewards pass unchanged.
void PlanetController::OnFlyingChestClicked() {
    std::vector<PossibleRewardChance> rewards;
    for (const PossibleRewardChance& entry : context.flyingChestData.PossibleRewards()) {
        const auto* incomeDepends =
            dynamic_cast<const IncomeDependsPossibleReward*>(entry.Reward.get());
        if (incomeDepends == nullptr) {
            rewards.push_back(entry);
            continue;
        }
        const BigInteger amount = context.currencyController.SoftCurrencyIncome().Value() *
                                  BigInteger(incomeDepends->Modificator());
        rewards.push_back({entry.Chance, std::make_shared<CurrencyPossibleReward>(
                                             CurrencyValue{CurrencyKeys::Soft, amount})});
    }
    if (IChestWindow* window = context.windows.chest)
        window->ShowChestPreviewWindow(std::move(rewards), *this);
    // The interval to the next chest starts with the touch, whether or not a reward is taken
    // afterwards.
    context.flyingChestStates.SetLastOpenChestTime(context.timeProvider.Time());
    context.gameStatesSaver.Save();
}

// Offers to raise a freshly merged creature by one step. All conditions must hold in turn: ads on,
// interval passed, luck, a level near the planet's highest, and a next creature on an open era
// that can take it.
void PlanetController::TryShowUnitBonusEvolution(UnitController& unit) {
    IBonusEvolutionWindow* window = context.windows.bonusEvolution;
    if (window == nullptr || !AdsEnabled()) return;
    const BonusEvolutionData& bonus = context.unitsData.BonusEvolutionData();
    const DateTime now = context.timeProvider.Time();
    if (now - state.LastBonusEvolutionTime() < bonus.Interval()) return;
    // With a chance of 0.3, a draw of 0.45 ends here and 0.2 goes on. The draw comes after the
    // interval check, so no random number is used up while the interval is still running.
    if (context.random.NextFloat() > bonus.Chance()) return;
    const int index = GetGlobalUnitIndex(unit.Data().Id());
    const int highest = GetMaxOpenedUnitIndex();
    // Both offsets are relative to the highest creature and both ends are included: with a highest
    // index of 10 and offsets of -4 and -2, indices 6 to 8 qualify.
    if (index < highest + bonus.MinLevelOffset() || index > highest + bonus.MaxLevelOffset() ||
        index == GetPlanetUnitsCount())
        return;
    const std::optional<std::string> nextId = GetNextUnitDataId(unit.Data().Id());
    if (!nextId) return;
    const EraController* holder = GetEraControllerContainsUnitData(*nextId);
    const EraController* own = GetEraControllerContainsUnitData(unit.Data().Id());
    // Inside its own era the new creature takes the place of the old one, so room matters only
    // when it moves to another era.
    if (holder != own && !holder->CanSpawnUnit().Value()) return;
    window->ShowBonusEvolution(unit, context.unitsData.GetUnitData(*nextId));
    // The interval runs from showing the offer, not from accepting it.
    state.SetLastBonusEvolutionTime(now);
    context.gameStatesSaver.Save();
}

// The claim may arrive long after the offer, so both eras are looked up again and the creature
// must still be on its field; otherwise the claim changes nothing.
void PlanetController::OnBonusEvolutionClaimed(UnitController& unit, const UnitData& nextUnitData) {
    EraController* own = GetEraControllerContainsUnitData(unit.Data().Id());
    EraController* holder = GetEraControllerContainsUnitData(nextUnitData.Id());
    if (own == nullptr || holder == nullptr) return;
    const auto& units = own->Units();
    if (std::find(units.begin(), units.end(), &unit) == units.end()) return;
    // Taken before the creature is removed, so its successor can appear in the same spot.
    const RelativeScreenPosition position = unit.State().Position();
    // Removing first frees the place that the successor needs when both belong to the same era.
    own->RemoveUnitBonusEvolution(unit);
    holder->SpawnUnitBonusEvolution(nextUnitData, position);
    if (holder != currentEra.Value()) {
        if (IEraPanelLink* eraPanel = context.windows.eraPanel)
            eraPanel->PlayUnitAnimation(nextUnitData.Id(), FieldPoint(position),
                                        GetEraControllerIndex(*holder));
    }
    context.currencyController.UpdateMoneyIncome();
    context.gameStatesSaver.Save();
}

// Era controllers

EraController& PlanetController::CreateEraController(const EraData& eraData, EraState& eraState) {
    // Held by pointer, so the era keeps its address while the vector grows; the public list, the
    // subscriptions and the window callbacks refer to that address.
    ownedEras.push_back(std::make_unique<EraController>(eraContext));
    EraController& era = *ownedEras.back();
    era.LoadModel(EraModel{&eraData, &eraState, context.windows.moneyIncome});
    eraSubscriptions.push_back(era.TryCombineUnitsEvent.Subscribe(
        [this](EraController& source, const CombineUnitsEventArgs& args) {
            OnTryCombineUnits(source, args);
        }));
    eraSubscriptions.push_back(
        era.CombineUnitsEvent.Subscribe([this](EraController& source, CombineUnitsEventArgs& args) {
            OnCombineUnits(source, args);
        }));
    eraSubscriptions.push_back(era.TrySwitchEraEvent.Subscribe(
        [this](EraController& source, int direction) { OnTrySwitchEra(source, direction); }));
    // A place that frees on the field lets the next waiting creature land, in the next frame
    // step: not in the middle of the merge or hatching that freed it.
    eraSubscriptions.push_back(era.CanSpawnUnit().SubscribeOnValueChanged([this](const bool& can) {
        if (can && !state.WaitingBoxes().empty()) roomForWaitingBoxes = true;
    }));
    // Added once its events are connected, so whoever reacts to the longer list finds an era that
    // already reports to the planet.
    eraControllers.Add(&era);
    return era;
}

// Prices and incomes

CurrencyValue PlanetController::GetUnitSoftPrice(const std::string& unitId) const {
    return PlanetUnitFormulas::GetUnitSoftPrice(GetGlobalUnitIndex(unitId),
                                                state.GetSoftCurrencyUnitBuyedCount(unitId), data,
                                                context.boosterControllersProvider);
}

CurrencyValue PlanetController::GetUnitHardPrice(const std::string& unitId) const {
    return PlanetUnitFormulas::GetUnitHardPrice(GetGlobalUnitIndex(unitId),
                                                context.boosterControllersProvider);
}

CurrencyValue PlanetController::GetUnitMoneyIncome(const std::string& unitId) const {
    return PlanetUnitFormulas::GetUnitMoneyIncome(GetGlobalUnitIndex(unitId), data,
                                                  context.vipController,
                                                  context.boosterControllersProvider);
}

// The critical-tap data and the random source go into the formula, so do not count on two calls
// giving the same amount.
CurrencyValue PlanetController::GetUnitTapMoneyIncome(const std::string& unitId) const {
    return PlanetUnitFormulas::GetUnitTapMoneyIncome(
        GetGlobalUnitIndex(unitId), data, context.vipController, context.boosterControllersProvider,
        context.unitsData.UnitTapCriticalData(), context.random);
}

}  // namespace game
