/*
 * Counts the seconds since the last touch and, once the wait is over, looks through the era on
 * screen for something to point at. UpdateProcess drives it: any reason to stay quiet resets the
 * wait and withdraws the hint, otherwise a mergeable pair comes first and a full field second. One
 * state, `shown` with its three pointers, records what is displayed, so the same hint is not
 * started again on the next frame and Withdraw knows which side to tell.
 */
#include "game/world/MergeHintController.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "game/data/EraData.h"
#include "game/data/UnitData.h"
#include "game/states/UnitState.h"
#include "game/world/EraController.h"
#include "game/world/IFieldFullHint.h"
#include "game/world/IMergeHintView.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/IUnitView.h"
#include "game/world/PlanetController.h"
#include "game/world/UnitController.h"

namespace game {

namespace {

// Follows the same cases as PlanetController::OnTryCombineUnits, without starting anything. With
// five creatures in the era, index 3 merges inside it, while index 4 needs a next era.
bool PlanetWouldMerge(const PlanetController& planet, const EraController& era,
                      const UnitController& unit) {
    const int index = era.Data().GetUnitDataIndex(unit.Data().Id());
    const int count = static_cast<int>(era.Data().UnitDataIds().size());
    if (index < 0) return false;
    if (index + 1 < count) return true;
    const std::vector<std::string>& nextEraIds = era.Data().NextEraIds();
    if (nextEraIds.empty()) return false;  // the final creature does not merge
    // The first next era that is already open decides by its room. If none is open yet, the merge
    // may open one, so the answer is true.
    for (const std::string& id : nextEraIds)
        if (const EraController* next = planet.GetEraController(id))
            return next->CanSpawnUnit().Value();  // a full next era would only say so
    return true;
}

// Where the hint stands on a creature: the middle of its body, while it is on the field.
ITutorialHints::WorldTarget CentreOf(const EraController& era, const UnitController& unit) {
    // The closure keeps references and runs on later frames, so era and creature must outlive the
    // displayed hint. The creature is first looked up by address, which reads nothing from one
    // that has left the field.
    return [&era, &unit]() -> std::optional<engine::Vector2> {
        const auto& units = era.Units();
        if (std::find(units.begin(), units.end(), &unit) == units.end()) return std::nullopt;
        const IUnitView* view = unit.GetView();
        if (view == nullptr || !view->IsActive()) return std::nullopt;
        return view->TopPosition() - engine::Vector2{0, 0.45f};
    };
}

}  // namespace

MergeHintController::MergeHintController(const IPlanetProvider& planets,
                                         const INotifyPropertyReadOnly<bool>& enabled,
                                         std::function<bool()> busy, const engine::Time& time,
                                         IMergeHintView& view, IFieldFullHint* fieldFullHint)
    : planets(planets),
      enabled(enabled),
      busy(std::move(busy)),
      time(time),
      view(view),
      fieldFullHint(fieldFullHint) {}

void MergeHintController::PointerPressed() {
    pointerHeld = true;
    idleSeconds = 0;
    Withdraw();
}

void MergeHintController::PointerReleased() {
    pointerHeld = false;
    idleSeconds = 0;
}

// Takes the first match in field order and leaves both output pointers untouched when it returns
// false. Creatures still in a box or being dragged are passed over.
bool MergeHintController::FindMergeablePair(const PlanetController& planet,
                                            const EraController& era, UnitController*& first,
                                            UnitController*& second) {
    const auto& units = era.Units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        UnitController& a = *units[i];
        if (a.State().InBox() || a.Dragged() || !PlanetWouldMerge(planet, era, a)) continue;
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            UnitController& b = *units[j];
            // Kinds are compared by the address of their data object, not by id.
            if (&b.Data() != &a.Data() || b.State().InBox() || b.Dragged()) continue;
            if (!era.CanCombineUnits(a, b)) continue;
            first = &a;
            second = &b;
            return true;
        }
    }
    return false;
}

void MergeHintController::UpdateProcess() {
    if (!enabled.Value() || pointerHeld || (busy && busy())) {
        idleSeconds = 0;
        Withdraw();
        return;
    }
    // The time is added before the check, so the hint can appear in the very frame that reaches
    // IdleSeconds. The search then repeats in each quiet frame, which lets the hint change with
    // the field.
    idleSeconds += time.DeltaTime();
    if (idleSeconds < IdleSeconds) return;
    const PlanetController& planet = planets.CurrentPlanet();
    const EraController* era = planet.CurrentEra().Value();
    if (era == nullptr) {
        Withdraw();
        return;
    }
    UnitController* first = nullptr;
    UnitController* second = nullptr;
    if (FindMergeablePair(planet, *era, first, second)) {
        ShowPair(*era, *first, *second);
    } else if (!era->CanSpawnUnit().Value()) {
        ShowFieldFull(planet);
    } else {
        Withdraw();
    }
}

void MergeHintController::ShowPair(const EraController& era, UnitController& first,
                                   UnitController& second) {
    // Called again every frame while the pair stands, so an unchanged pair must return here or its
    // animation would restart.
    if (shown == Shown::Pair && shownFirst == &first && shownSecond == &second) return;
    Withdraw();
    shown = Shown::Pair;
    shownFirst = &first;
    shownSecond = &second;
    view.ShowPair(CentreOf(era, first), CentreOf(era, second));
}

void MergeHintController::ShowFieldFull(const PlanetController& planet) {
    if (fieldFullHint == nullptr) return;
    const EraController* withRoom = nullptr;
    // Keeps the first era with room in opening order; with none, the null pointer selects the
    // shop.
    for (const EraController* era : planet.EraControllers().Value())
        if (withRoom == nullptr && era->CanSpawnUnit().Value()) withRoom = era;
    const Shown wanted = withRoom != nullptr ? Shown::EraWithRoom : Shown::Shop;
    if (shown == wanted && shownEra == withRoom) return;
    Withdraw();
    shown = wanted;
    shownEra = withRoom;
    if (withRoom != nullptr)
        fieldFullHint->ShowEraWithRoom(*withRoom);
    else
        fieldFullHint->ShowShop();
}

// Safe to call repeatedly: with nothing shown it returns at once, so the hide calls go out once
// for each hint shown.
void MergeHintController::Withdraw() {
    switch (shown) {
        case Shown::Nothing:
            return;
        case Shown::Pair:
            view.HidePair();
            break;
        case Shown::EraWithRoom:
        case Shown::Shop:
            if (fieldFullHint != nullptr) fieldFullHint->HideFieldFull();
            break;
    }
    shown = Shown::Nothing;
    shownFirst = nullptr;
    shownSecond = nullptr;
    shownEra = nullptr;
}

}  // namespace game
