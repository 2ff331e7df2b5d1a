/*
 * Turns saved egg and creature entries into pooled controllers and keeps three things in step: the
 * saved field, the controller lists and the optional view. Hatching, buying and merging put
 * objects on the field through the two Create...Controller helpers, which refresh the room flag,
 * as the Remove helpers do. A merge travels from a dropped creature to the planet's answer, then
 * to the view's animation and FinishCombine, or straight there without a view. The saved entry
 * must exist before its controller is created, and a drawn object is released by its controller
 * before the view destroys it.
 */
#include "game/world/EraController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/core/ITimeProvider.h"
#include "game/data/EggCreatureLevelUpgradeData.h"
#include "game/data/EraData.h"
#include "game/data/UnitData.h"
#include "game/data/UnitsData.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/IUnitPriceProvider.h"
#include "game/states/EraState.h"
#include "game/states/IGameStatesSaver.h"
#include "game/states/UpgradeState.h"
#include "game/world/IBoxView.h"
#include "game/world/IEggView.h"
#include "game/world/IFieldFeedback.h"
#include "game/world/IMoneyIncomeShower.h"
#include "game/world/ISpawnCoordinateProvider.h"

namespace game {

namespace {
// Eggs appear above the top edge of the screen and drop to their place.
constexpr float EggDropStartHeight = 1.2f;
}  // namespace

// The context is copied, but the collaborators it refers to are not owned and must outlive this
// controller.
EraController::EraController(EraControllerContext context) : context(context) {}

EraController::~EraController() = default;

int EraController::MaxSpawnedUnitIndex() const {
    int highest = 0;
    for (const UnitController* unit : units)
        highest = std::max(highest, Data().GetUnitDataIndex(unit->Data().Id()));
    return highest;
}

// Eggs and creatures

EggController& EraController::SpawnEgg() {
    // The entry stores the landing place at once, while the drawn egg starts above the screen at
    // height 1.2. A view connected later therefore shows the egg already in place, without a drop.
    EggState& eggState = State().AddEggState();
    const RelativeScreenPosition position = context.spawnCoordinateProvider.GetSpawnCoordinate();
    eggState.SetPosition(position);
    EggController& egg = CreateEggController(eggState);
    if (IEraView* view = View()) {
        ConnectEggView(egg, {position.x, EggDropStartHeight});
        view->DropdownEgg(*egg.GetView(), position);
    }
    // Stamped before the save so that the egg and its time are stored together.
    State().SetLastSpawnEggDateTime(context.timeProvider.Time());
    context.gameStatesSaver.Save();
    return egg;
}

// The egg leaves before the creature arrives, so a full field goes from 16 to 15 and back to 16
// and never exceeds its limit.
void EraController::CrackEgg(EggController& egg) {
    if (context.feedback != nullptr) context.feedback->EggCracked();
    // Position, view and entry are taken while the controller still holds them, since RemoveEgg
    // disconnects and unloads it. The entry is removed only after that unload, and the drawn egg
    // is destroyed last, once the effect is shown.
    const RelativeScreenPosition position = egg.State().Position();
    IEggView* eggView = egg.GetView();
    EggState& eggState = egg.State();
    RemoveEgg(egg);
    State().RemoveEggState(eggState);

    const UnitData& unitData =
        context.unitsData.GetUnitData(Data().UnitDataIds().at(HatchedUnitIndex()));
    UnitController& unit = AddUnitOnField(unitData, position);
    if (IEraView* view = View()) {
        view->CreateEggCrackedVfx(position);
        if (eggView != nullptr) view->DestroyEgg(*eggView);
        CreateUnitView(*View(), unit);
        unit.PlayUnitAction();
    }
    context.currencyController.UpdateMoneyIncome();
    context.gameStatesSaver.Save();
}

// Neither adds the saved entry nor resets its box flag, so CreateUnitView draws a box as long as
// the entry says the creature is in one.
UnitController& EraController::SpawnBuyedUnit(const UnitData& unitData, UnitState& unitState) {
    UnitController& unit = CreateUnitController(unitData, unitState);
    if (View() != nullptr) CreateUnitView(*View(), unit);
    return unit;
}

void EraController::OpenBox(UnitController& unit) {
    // A second touch, or a call for a creature already out, changes nothing.
    if (!unit.State().InBox()) return;
    if (context.feedback != nullptr) context.feedback->BoxOpened();
    auto box = std::find_if(boxes.begin(), boxes.end(),
                            [&](const Box& entry) { return entry.unit == &unit; });
    if (box != boxes.end()) RemoveBox(*box->view);
    // The flag must be cleared before CreateUnitView runs, because that method picks box or
    // creature by it and would otherwise draw another box.
    unit.State().SetInBox(false);
    context.gameStatesSaver.Save();
    if (View() != nullptr) CreateUnitView(*View(), unit);
}

// Merging

void EraController::OfferCombine(UnitController& dropped, UnitController& partner) {
    // Kinds are compared by the address of their data record, so both creatures must refer to the
    // same record object, not to equal copies.
    if (&dropped == &partner || &dropped.Data() != &partner.Data()) return;
    if (dropped.State().InBox() || partner.State().InBox()) return;
    TryCombineUnitsEvent.Raise(*this, CombineUnitsEventArgs{dropped, partner});
}

bool EraController::CanCombineUnits(const UnitController& unitA,
                                    const UnitController& unitB) const {
    // Checks only that neither creature is already merging; kind and boxes are checked in
    // OfferCombine.
    return std::none_of(combineUnitsPairs.begin(), combineUnitsPairs.end(),
                        [&](const UnitControllersPair& pair) {
                            return pair.Contains(unitA) || pair.Contains(unitB);
                        });
}

void EraController::StartCombineUnits(UnitController& unitA, UnitController& unitB) {
    // Recording the pair first makes CanCombineUnits refuse both creatures and makes UpdateProcess
    // hold them still until FinishCombine drops the pair.
    combineUnitsPairs.push_back({&unitA, &unitB});
    IEraView* view = View();
    if (view == nullptr) {
        // Nothing to animate: the merge is complete at once.
        FinishCombine(unitA, unitB);
        return;
    }
    if (unitA.GetView() == nullptr) spdlog::info("StartCombineUnits: Unit unitControllerA is null");
    if (unitB.GetView() == nullptr) spdlog::info("StartCombineUnits: Unit unitControllerB is null");
    if (unitA.GetView() != nullptr && unitB.GetView() != nullptr)
        view->StartCombineUnits(*unitA.GetView(), *unitB.GetView());
}

UnitController& EraController::SpawnCombinedUnit(const UnitData& unitData,
                                                 RelativeScreenPosition position) {
    // When such a creature already stands on the field, its count rises, for example from 1 to 2,
    // and `position` is not used. The first one finds no match and is placed below like any other.
    if (Data().NextEraIds().empty() && Data().IsLastUnit(unitData.Id())) {
        // The final creature of the final era stacks instead of taking another place.
        for (UnitController* unit : units) {
            if (&unit->Data() != &unitData) continue;
            unit->State().Count().SetValue(unit->State().Count().Value() + 1);
            return *unit;
        }
    }
    UnitController& unit = AddUnitOnField(unitData, position);
    if (View() != nullptr) {
        CreateUnitView(*View(), unit);
        unit.PlayUnitAction();
    }
    return unit;
}

// Adds a separate creature even where SpawnCombinedUnit would stack it, and plays no action on
// arrival.
UnitController& EraController::SpawnUnitBonusEvolution(const UnitData& unitData,
                                                       RelativeScreenPosition position) {
    UnitController& unit = AddUnitOnField(unitData, position);
    if (View() != nullptr) CreateUnitView(*View(), unit);
    return unit;
}

void EraController::RemoveUnitBonusEvolution(UnitController& unit) { RemoveUnit(unit); }

void EraController::EnableUnitAI(bool enabled) {
    for (UnitController* unit : units) unit->SetAIEnabled(enabled);
}

void EraController::UpdateProcess(float deltaTime) {
    // The index and the size read anew on each pass keep the loop valid if an event raised by a
    // creature's step adds to or removes from `units`; iterators could be invalidated.
    for (std::size_t i = 0; i < units.size(); ++i) {
        UnitController& unit = *units[i];
        const bool merging =
            std::any_of(combineUnitsPairs.begin(), combineUnitsPairs.end(),
                        [&](const UnitControllersPair& pair) { return pair.Contains(unit); });
        if (!merging) unit.UpdateProcess(deltaTime);
    }
}

// Loading and views

void EraController::InternalLoadModel(const EraModel& model) {
    for (const std::unique_ptr<EggState>& eggState : model.State->EggStates())
        CreateEggController(*eggState);
    for (const std::unique_ptr<UnitState>& unitState : model.State->UnitStates())
        CreateUnitController(context.unitsData.GetUnitData(unitState->DataId()), *unitState);
    // Needed for an empty field, where no Create call has set the flag.
    UpdateCanSpawn();
}

void EraController::InternalUnloadModel(const EraModel& /*model*/) {
    while (!eggs.empty()) RemoveEgg(*eggs.back());
    // RemoveUnit is not used here because it also deletes the saved entry, and unloading must
    // leave the saved field as it is. RemoveEgg leaves the entry alone, so the eggs can go through
    // it.
    while (!units.empty()) {
        UnitController& unit = *units.back();
        units.pop_back();
        unitSubscriptions.erase(&unit);
        unit.DisconnectView();
        unit.UnloadModel();
        freeUnitControllers.push_back(&unit);
    }
    // The pairs point at controllers that are now free for reuse; a leftover pair would freeze
    // whichever creature gets such a controller next.
    combineUnitsPairs.clear();
    UpdateCanSpawn();
}

void EraController::InternalConnectView(IEraView& view) {
    view.SetBackground(Data().Background());
    // The view reports the end of an animation by its drawn creatures. If either no longer belongs
    // to a creature on the field, the report is ignored.
    unitsCombined = view.UnitsCombined.Subscribe([this](IUnitView& viewA, IUnitView& viewB) {
        UnitController* unitA = FindUnitByView(viewA);
        UnitController* unitB = FindUnitByView(viewB);
        if (unitA != nullptr && unitB != nullptr) FinishCombine(*unitA, *unitB);
    });
    // The cast drops any fraction, so only a whole -1 or 1 keeps its meaning.
    swiped = view.Swiped.Subscribe(
        [this](float direction) { TrySwitchEraEvent.Raise(*this, static_cast<int>(direction)); });
    // The hook runs before the base stores the view, so creation goes through `view` here.
    for (EggController* egg : eggs) {
        IEggView& eggView = view.CreateEgg(egg->State().Position());
        egg->ConnectView(&eggView);
    }
    for (UnitController* unit : units) CreateUnitView(view, *unit);
    // A merge begun under an earlier view survives its disconnection and is animated again from
    // the start. This comes after the creature views are made, because the animation needs both.
    for (const UnitControllersPair& pair : combineUnitsPairs) {
        if (pair.UnitA->GetView() != nullptr && pair.UnitB->GetView() != nullptr)
            view.StartCombineUnits(*pair.UnitA->GetView(), *pair.UnitB->GetView());
    }
}

// Takes away only what is drawn: creatures, eggs, box flags and merging pairs stay, so the next
// view can be built from them.
void EraController::InternalDisconnectView(IEraView& view) {
    unitsCombined.Reset();
    swiped.Reset();
    for (EggController* egg : eggs) {
        if (IEggView* eggView = egg->GetView()) {
            egg->DisconnectView();
            view.DestroyEgg(*eggView);
        }
    }
    for (UnitController* unit : units) {
        if (IUnitView* unitView = unit->GetView()) {
            unit->DisconnectView();
            view.DestroyUnit(unitView);
        }
    }
    for (Box& box : boxes) {
        // Released while the box view that owns the event still exists.
        box.clicked.Reset();
        view.DestroyBox(*box.view);
    }
    boxes.clear();
    view.HideFlyingChest();
}

// Helpers

EggController& EraController::CreateEggController(EggState& eggState) {
    EggController* egg = nullptr;
    // Controllers are never deleted while the era lives, only returned to the free list, so raw
    // pointers to them stay valid. A reused one must be loaded with its new entry before use.
    if (freeEggControllers.empty()) {
        eggControllers.push_back(std::make_unique<EggController>());
        egg = eggControllers.back().get();
    } else {
        egg = freeEggControllers.back();
        freeEggControllers.pop_back();
    }
    egg->LoadModel(&eggState);
    // RemoveEgg erases this record, so a reused controller does not keep the subscription from its
    // previous egg.
    eggSubscriptions[egg].cracked =
        egg->EggCracked.Subscribe([this](EggController& cracked) { CrackEgg(cracked); });
    eggs.push_back(egg);
    UpdateCanSpawn();
    return *egg;
}

UnitController& EraController::CreateUnitController(const UnitData& unitData,
                                                    UnitState& unitState) {
    UnitController* unit = nullptr;
    if (freeUnitControllers.empty()) {
        unitControllers.push_back(std::make_unique<UnitController>(context.unitAIFactory));
        unit = unitControllers.back().get();
    } else {
        unit = freeUnitControllers.back();
        freeUnitControllers.pop_back();
    }
    unit->LoadModel(UnitModel{&unitData, &unitState});
    // Keyed by controller and erased on removal or unload, so a reused controller reports each
    // action once.
    UnitSubscriptions& subscriptions = unitSubscriptions[unit];
    subscriptions.action = unit->UnitAction.Subscribe(
        [this](UnitController& acting, bool incomeMoney) { OnUnitAction(acting, incomeMoney); });
    subscriptions.combine =
        unit->TryCombine.Subscribe([this](UnitController& released) { OnTryCombine(released); });
    units.push_back(unit);
    UpdateCanSpawn();
    return *unit;
}

UnitController& EraController::AddUnitOnField(const UnitData& unitData,
                                              RelativeScreenPosition position) {
    // The entry is filled in before the controller loads it. Drawing, saving and the income update
    // are left to the caller.
    UnitState& unitState = State().AddUnitState(unitData);
    unitState.SetPosition(position);
    unitState.SetInBox(false);
    unitState.Count().SetValue(1);
    return CreateUnitController(unitData, unitState);
}

// The egg must be on the field, since the erase below relies on finding it. The saved entry and
// the drawn egg are left to the caller.
void EraController::RemoveEgg(EggController& egg) {
    egg.DisconnectView();
    eggSubscriptions.erase(&egg);
    eggs.erase(std::find(eggs.begin(), eggs.end(), &egg));
    egg.UnloadModel();
    freeEggControllers.push_back(&egg);
    UpdateCanSpawn();
}

void EraController::RemoveUnit(UnitController& unit) {
    auto found = std::find(units.begin(), units.end(), &unit);
    // Removing a creature that is no longer on the field does nothing.
    if (found == units.end()) return;
    units.erase(found);
    // Must come before UnloadModel, as the entry is reached through the loaded model.
    State().RemoveUnitState(unit.State());
    unitSubscriptions.erase(&unit);
    IUnitView* unitView = unit.GetView();
    unit.DisconnectView();
    if (IEraView* view = View()) {
        view->DestroyUnit(unitView);
        // A creature still in its box is drawn only as that box, so the box has to go with it.
        auto box = std::find_if(boxes.begin(), boxes.end(),
                                [&](const Box& entry) { return entry.unit == &unit; });
        if (box != boxes.end()) RemoveBox(*box->view);
    }
    unit.UnloadModel();
    freeUnitControllers.push_back(&unit);
    UpdateCanSpawn();
}

void EraController::CreateUnitView(IEraView& view, UnitController& unit) {
    const UnitState& state = unit.State();
    // A boxed creature gets no view of its own, so view lookups and the search for a merge partner
    // pass it by until OpenBox calls here again.
    if (state.InBox()) {
        IBoxView& boxView = view.CreateBox(state.Position());
        UnitController* boxed = &unit;
        boxes.push_back(
            {&boxView, boxed, boxView.Clicked.Subscribe([this, boxed] { OpenBox(*boxed); })});
        return;
    }
    IUnitView& unitView = view.CreateUnit(unit.Data().Sprite(), state.Position());
    unitView.SetName(unit.Data().Name());
    unit.ConnectView(&unitView);
}

void EraController::ConnectEggView(EggController& egg, RelativeScreenPosition at) {
    IEggView& eggView = View()->CreateEgg(at);
    egg.ConnectView(&eggView);
}

void EraController::RemoveBox(const IBoxView& boxView) {
    auto box = std::find_if(boxes.begin(), boxes.end(),
                            [&](const Box& entry) { return entry.view == &boxView; });
    if (box == boxes.end()) return;
    box->clicked.Reset();
    // Copied out because erasing the entry invalidates `box`.
    IBoxView* removed = box->view;
    boxes.erase(box);
    if (IEraView* view = View()) view->DestroyBox(*removed);
}

void EraController::FinishCombine(UnitController& unitA, UnitController& unitB) {
    const RelativeScreenPosition position = unitA.State().Position();
    CombineUnitsEventArgs args{unitA, unitB};
    // Raised while both creatures are still on the field, so the count can briefly pass the limit:
    // a full field goes from 16 to 17 with the yield, then to 15 once the pair is gone.
    CombineUnitsEvent.Raise(*this, args);
    // Looked up after the event, since its handlers may change the list of pairs and invalidate an
    // earlier iterator.
    auto pair =
        std::find_if(combineUnitsPairs.begin(), combineUnitsPairs.end(),
                     [&](const UnitControllersPair& entry) { return entry.Contains(unitA); });
    if (pair != combineUnitsPairs.end()) combineUnitsPairs.erase(pair);
    // The pair has already been dropped, so after a refusal both creatures stay, move again and
    // can be offered for another merge.
    if (args.Refused) return;
    RemoveUnit(unitA);
    RemoveUnit(unitB);
    if (IEraView* view = View()) view->CreateMergeUnitVfx(position);
    if (context.feedback != nullptr) context.feedback->UnitsMerged();
    // Runs after the yield is added and the pair removed, so the income is worked out from the
    // final field.
    context.currencyController.UpdateMoneyIncome();
    context.gameStatesSaver.Save();
}

void EraController::OnUnitAction(UnitController& unit, bool incomeMoney) {
    if (context.feedback != nullptr) context.feedback->UnitAction(unit.Data().Id());
    unit.PlayUnitAction();
    // An idle action only moves and sounds; a touch pays, and only what is paid floats up.
    if (!incomeMoney) return;
    const CurrencyValue tapIncome = context.priceProvider.GetUnitTapMoneyIncome(unit.Data().Id());
    context.currencyController.CurrencyDelta(tapIncome);
    if (Model().MoneyIncome != nullptr && unit.GetView() != nullptr)
        Model().MoneyIncome->MoneyIncome(tapIncome, unit.GetView()->TopPosition());
    UnitClicked.Raise();
}

void EraController::OnTryCombine(UnitController& unit) {
    IEraView* view = View();
    if (view == nullptr || unit.GetView() == nullptr) return;
    for (IUnitView* candidateView : view->GetUnitsForCombine(*unit.GetView())) {
        UnitController* candidate = FindUnitByView(*candidateView);
        // Skips drawn creatures without a controller here and those of another kind.
        if (candidate == nullptr || &candidate->Data() != &unit.Data()) continue;
        OfferCombine(unit, *candidate);
        // Only the first match is offered, even if it is refused. The offer may also change the
        // field, so the rest of the list is not relied on.
        return;
    }
}

UnitController* EraController::FindUnitByView(const IUnitView& view) const {
    for (UnitController* unit : units)
        if (unit->GetView() == &view) return unit;
    return nullptr;
}

// Eggs and boxed creatures count too: 15 objects leave room for one more, 16 leave none.
void EraController::UpdateCanSpawn() { canSpawnUnit.SetValue(UnitsCount() < MaxUnitsCountConst); }

int EraController::HatchedUnitIndex() const {
    const int level = context.eggCreatureLevelUpgradeState.UpgradeLevel().Value();
    const auto& levels = context.eggCreatureLevelUpgradeData.UpgradeLevels();
    // The negative case must be caught before the cast below, which would turn -1 into a huge
    // number and select the last level instead of the era's first creature.
    if (level < 0 || levels.empty()) return 0;
    // A level beyond the table uses its last entry: with 3 entries, level 5 becomes index 2. The
    // result is an index into the era's creature list, not a creature id.
    const std::size_t clamped =
        std::min<std::size_t>(static_cast<std::size_t>(level), levels.size() - 1);
    return levels[clamped].TargetLevel();
}

}  // namespace game
