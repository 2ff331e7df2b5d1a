/*
 * Stands in for the views, windows, level scene and spawn points the world code talks to, so that
 * tests can run it without rendering. Calls from the world are stored in public fields or counted,
 * and the test plays the player's part by raising the view events or calling the stored callbacks.
 * An era view owns the egg, creature and box views it makes, while its lists of shown objects hold
 * plain pointers into that storage. Walks, merges and window answers wait for the test, whereas
 * egg drops and show animations finish at once.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/EraData.h"
#include "game/states/PlanetState.h"
#include "game/world/IBoxView.h"
#include "game/world/IEggView.h"
#include "game/world/IEraView.h"
#include "game/world/ILevelScene.h"
#include "game/world/ISpawnCoordinateProvider.h"
#include "game/world/IUnitView.h"
#include "game/world/WorldWindows.h"

namespace game::testing {

// A creature's view that keeps the last values set on it. It moves when the test calls DragTo or
// writes `position`; a walk request leaves it where it is.
class FakeUnitView final : public IUnitView {
public:
    FakeUnitView(std::string sprite, RelativeScreenPosition position)
        : sprite(std::move(sprite)), position(position) {}
    RelativeScreenPosition RelativePosition() const override { return position; }
    // The top lies 0.1 above the position in the same units: a creature at (0.5, 0.4) has its top
    // at (0.5, 0.5).
    engine::Vector2 TopPosition() const override { return {position.x, position.y + 0.1f}; }
    bool IsActive() const override { return true; }
    void SetName(const std::string& newName) override { name = newName; }
    void SetCount(int newCount) override { count = newCount; }
    // Stores the walk without starting it. The test ends it by calling `walkArrived`, and a second
    // request replaces the first, whose callback is then never run from here.
    void GoToPoint(RelativeScreenPosition target, std::function<void()> arrived) override {
        walkTarget = target;
        walkArrived = std::move(arrived);
    }
    void PlayActionAnimation() override { ++actions; }

    // Drags the creature to `to` and lets it go there.
    void DragTo(RelativeScreenPosition to) {
        // The position is changed before PositionChanged is raised, so a listener that asks
        // RelativePosition() gets the new point. The release comes last, which makes `to` the
        // place where the creature is let go.
        PointerDown.Raise();
        position = to;
        PositionChanged.Raise({to.x, to.y}, to);
        PointerUp.Raise();
    }

    std::string sprite;
    RelativeScreenPosition position;
    std::string name;
    int count = 1;
    int actions = 0;
    RelativeScreenPosition walkTarget;
    std::function<void()> walkArrived;
};

class FakeEggView final : public IEggView {
public:
    explicit FakeEggView(RelativeScreenPosition position) : position(position) {}
    RelativeScreenPosition RelativePosition() const override { return position; }

    RelativeScreenPosition position;
    // Set by FakeEraView::DropdownEgg, so a test can tell an egg that was dropped from one that
    // was just placed.
    bool dropped = false;
};

class FakeBoxView final : public IBoxView {
public:
    explicit FakeBoxView(RelativeScreenPosition position) : position(position) {}
    RelativeScreenPosition RelativePosition() const override { return position; }

    RelativeScreenPosition position;
};

// Keeps every view it made; `units`, `eggs` and `boxes` list those shown now. The merge search
// returns the shown creatures within `combineRadius`, nearest first; merges finish when the test
// calls FinishMerges.
class FakeEraView final : public IEraView {
public:
    void SetBackground(const std::string& spriteName) override { background = spriteName; }
    void SetConstraintAreaRect(engine::Rect area) override { constraintArea = area; }
    void SetActive(bool isActive) override { active = isActive; }
    void SetOrderIndex(int index) override { orderIndex = index; }
    // Runs the callback before returning, so code that waits for the animation goes on within the
    // same call. An empty callback is allowed and skipped.
    void PlayShowAnimation(int direction, std::function<void()> finished) override {
        showDirections.push_back(direction);
        if (finished) finished();
    }
    void StopShowAnimation() override {}

    // The owning pointer goes to `madeEggs` and the plain one to `eggs`. Growing the vector moves
    // the owning pointers and not the views, so the returned reference stays valid.
    IEggView& CreateEgg(RelativeScreenPosition position) override {
        madeEggs.push_back(std::make_unique<FakeEggView>(position));
        FakeEggView* egg = madeEggs.back().get();
        eggs.push_back(egg);
        return *egg;
    }
    // The egg lands at once: its position is the target as soon as the call returns. The cast
    // relies on the egg having come from CreateEgg.
    void DropdownEgg(IEggView& egg, RelativeScreenPosition target) override {
        auto& fake = static_cast<FakeEggView&>(egg);
        fake.position = target;
        fake.dropped = true;
    }
    // Takes the egg off the shown list but keeps the object in `madeEggs`, so a pointer held by a
    // test or a controller can still be read until the era view itself goes.
    void DestroyEgg(IEggView& egg) override { Erase(eggs, &egg); }

    IUnitView& CreateUnit(const std::string& spriteName, RelativeScreenPosition position) override {
        madeUnits.push_back(std::make_unique<FakeUnitView>(spriteName, position));
        FakeUnitView* unit = madeUnits.back().get();
        units.push_back(unit);
        return *unit;
    }
    // Accepts null and then does nothing, unlike the egg and box versions, which take references.
    void DestroyUnit(IUnitView* unit) override {
        if (unit != nullptr) Erase(units, unit);
    }
    // Queues the pair in the order given; FinishMerges later hands it to the listeners in that
    // same order.
    void StartCombineUnits(IUnitView& unitA, IUnitView& unitB) override {
        merges.emplace_back(&unitA, &unitB);
    }
    std::vector<IUnitView*> GetUnitsForCombine(IUnitView& unit) override {
        const RelativeScreenPosition from = unit.RelativePosition();
        std::vector<std::pair<float, IUnitView*>> near;
        for (FakeUnitView* other : units) {
            // The creature itself is at distance 0 and would otherwise come first in its own
            // result.
            if (other == &unit) continue;
            const float distance =
                std::hypot(other->position.x - from.x, other->position.y - from.y);
            // The radius is inclusive. With the default 0.2, a creature at (0.5, 0.4) finds one at
            // (0.6, 0.4), 0.1 away, but not one at (0.8, 0.4), 0.3 away.
            if (distance <= combineRadius) near.emplace_back(distance, other);
        }
        // The sort is stable, so creatures at equal distance stay in the order they were created,
        // and a test gets the same merge partner on each run.
        std::stable_sort(near.begin(), near.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<IUnitView*> found;
        for (const auto& entry : near) found.push_back(entry.second);
        return found;
    }

    IBoxView& CreateBox(RelativeScreenPosition position) override {
        madeBoxes.push_back(std::make_unique<FakeBoxView>(position));
        FakeBoxView* box = madeBoxes.back().get();
        boxes.push_back(box);
        return *box;
    }
    void DestroyBox(IBoxView& box) override { Erase(boxes, &box); }
    void CreateEggCrackedVfx(RelativeScreenPosition position) override {
        crackEffects.push_back(position);
    }
    void CreateMergeUnitVfx(RelativeScreenPosition position) override {
        mergeEffects.push_back(position);
    }
    void StartFlyingChest() override { ++chestsStarted; }
    void HideFlyingChest() override {}

    // Ends every running merge animation, as the view does when the second creature arrives.
    void FinishMerges() {
        // The list is moved out before the events are raised, because a listener may start another
        // merge and so append to `merges` during the loop. Such a merge lands in the emptied list
        // and waits for the next FinishMerges call.
        auto running = std::move(merges);
        merges.clear();
        for (auto& [a, b] : running) UnitsCombined.Raise(*a, *b);
    }
    // Compares positions exactly, with no tolerance, and returns the earliest created of several
    // creatures on one point, or null when there is none.
    FakeUnitView* UnitAt(RelativeScreenPosition position) const {
        for (FakeUnitView* unit : units)
            if (unit->position == position) return unit;
        return nullptr;
    }

    std::vector<FakeUnitView*> units;
    std::vector<FakeEggView*> eggs;
    std::vector<FakeBoxView*> boxes;
    std::vector<std::pair<IUnitView*, IUnitView*>> merges;
    std::vector<RelativeScreenPosition> crackEffects;
    std::vector<RelativeScreenPosition> mergeEffects;
    std::vector<int> showDirections;
    std::string background;
    engine::Rect constraintArea;
    // Public so that a test can widen or narrow the reach of the merge search.
    float combineRadius = 0.2f;
    bool active = false;
    // Stays at -1 until SetOrderIndex is called, which keeps an untouched view apart from one
    // ordered at 0.
    int orderIndex = -1;
    int chestsStarted = 0;

private:
    template <typename T, typename U>
    static void Erase(std::vector<T*>& list, U* item) {
        // The cast turns an interface pointer into the type the list holds, so the item must be a
        // view made by this class. An item that is not in the list leaves it unchanged.
        list.erase(std::remove(list.begin(), list.end(), static_cast<T*>(item)), list.end());
    }

    std::vector<std::unique_ptr<FakeEggView>> madeEggs;
    std::vector<std::unique_ptr<FakeUnitView>> madeUnits;
    std::vector<std::unique_ptr<FakeBoxView>> madeBoxes;
};

// Two era views used in turn, as the level scene does.
class FakeLevelScene final : public ILevelScene {
public:
    // Hands out views[0], views[1], views[0] and so on: `next` flips between 0 and 1 as 1 - next.
    // Two calls in a row thus give different views, and a third returns the first one again with
    // its recorded state intact.
    IEraView& GetEraViewForUse() override {
        FakeEraView& view = views[next];
        next = 1 - next;
        return view;
    }
    void UpdateOrdering() override { ++orderingPasses; }
    void SetConstraintAreaRect(engine::Rect screenRect) override { constraintArea = screenRect; }
    // A fixed scale of ten without an offset, so (0.5, 0.4) becomes (5, 4).
    engine::Vector2 ToWorldPosition(RelativeScreenPosition position) const override {
        return {position.x * 10, position.y * 10};
    }
    // The view the selected planet's current era is shown on.
    FakeEraView& Front() {
        // Tests views[0] alone and falls back to views[1], so before a view has been activated and
        // ordered at 1 the answer is views[1].
        return views[0].active && views[0].orderIndex == 1 ? views[0] : views[1];
    }

    FakeEraView views[2];
    int next = 0;
    int orderingPasses = 0;
    engine::Rect constraintArea;
};

// Spawn points along a line, one step apart, so each object lies elsewhere.
class SteppingSpawn final : public ISpawnCoordinateProvider {
public:
    RelativeScreenPosition GetSpawnCoordinate() override {
        // The points run from x = 0.05 to x = 0.80 in sixteen steps, then repeat: the 17th draw
        // has 16 % 16 = 0 and gives 0.05 again. Neighbours are 0.05 apart, well within the default
        // merge radius of FakeEraView.
        const float step = static_cast<float>(drawn++ % 16);
        return {0.05f + step * 0.05f, 0.4f};
    }
    int drawn = 0;
};

// Records what the world asked its windows and lets the test answer.
class RecordingWindows final : public IEraChoiceWindow,
                               public IEraFullWindow,
                               public INewCreatureWindow,
                               public IPiggyBankWindow,
                               public IInterstitionOffer {
public:
    // `choices` holds the latest offer alone, as it is cleared first. The test answers by calling
    // `choose` with an era id.
    void ShowSelectEraWindow(const std::vector<const EraData*>& eras,
                             std::function<void(const std::string&)> chosen) override {
        choices.clear();
        for (const EraData* era : eras) choices.push_back(era->Id());
        choose = std::move(chosen);
    }
    void ShowEraFull(int unitsMaxCount) override { eraFull.push_back(unitsMaxCount); }
    // Appends to `newUnits` and `rewards` together, so equal indices belong to the same window.
    // The window counts as open until the test calls `closeNewUnit`.
    void ShowNewUnitWindow(const std::string& unitId, const EraData&, const CurrencyValue& reward,
                           std::function<void()> closed) override {
        newUnits.push_back(unitId);
        rewards.push_back(reward);
        closeNewUnit = std::move(closed);
    }
    void ShowNewEraWindow(const PlanetState& planetState) override {
        // Records the last era in the planet's list, so the list must not be empty when the window
        // is shown.
        newEras.push_back(planetState.EraStates().back()->DataId());
    }
    void ShowPiggyBank(const CurrencyValue& amount) override { piggyBank.push_back(amount); }
    bool DisableAds() const override { return adsDisabled; }
    void TryShowInterstition() override { ++interstitions; }
    void ResetInterval() override { ++intervalResets; }

    // All the entries point at this one object, so it has to outlive the world that receives them
    // and must not be moved meanwhile.
    WorldWindows All() {
        return WorldWindows{.eraChoice = this,
                            .eraFull = this,
                            .newCreature = this,
                            .piggyBank = this,
                            .ads = this};
    }

    std::vector<std::string> choices;
    std::function<void(const std::string&)> choose;
    std::vector<int> eraFull;
    std::vector<std::string> newUnits;
    std::vector<CurrencyValue> rewards;
    std::function<void()> closeNewUnit;
    std::vector<std::string> newEras;
    std::vector<CurrencyValue> piggyBank;
    bool adsDisabled = false;
    int interstitions = 0;
    int intervalResets = 0;
};

}  // namespace game::testing
