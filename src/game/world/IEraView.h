#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "game/states/RelativeScreenPosition.h"

namespace game {

class IBoxView;
class IEggView;
class IUnitView;

// What the era and planet controllers need of the drawn era field. The view creates and
// destroys the views of creatures, eggs and boxes when the era controller asks (positions are
// screen-relative), runs the merge animation and the slide-in, and raises the field's events.
// It holds no game state. Two era views exist for the whole run and are used in turn.
class IEraView {
public:
    virtual ~IEraView() = default;

    // The merge animation of two creature views has finished (A was the dropped creature).
    engine::Event<IUnitView&, IUnitView&> UnitsCombined;
    // The empty field was swiped: 1 for leftwards (next era), -1 for rightwards.
    engine::Event<float> Swiped;
    // The flying chest was touched (the view destroys the chest after raising this).
    engine::Event<> FlyingChestClicked;

    // Field
    virtual void SetBackground(const std::string& spriteName) = 0;
    virtual void SetConstraintAreaRect(engine::Rect constraintArea) = 0;  // world units
    virtual void SetActive(bool isActive) = 0;
    virtual void SetOrderIndex(int index) = 0;  // 1 in front, 0 behind
    // Slides in from `direction` (-1, 0 or 1 background widths) while fading in; calls back when
    // the fade has finished.
    virtual void PlayShowAnimation(int direction, std::function<void()> finished) = 0;
    virtual void StopShowAnimation() = 0;

    // Eggs
    virtual IEggView& CreateEgg(RelativeScreenPosition position) = 0;
    // Drops an egg created above the screen down to the target; it raises Dropdowned on landing.
    virtual void DropdownEgg(IEggView& egg, RelativeScreenPosition target) = 0;
    virtual void DestroyEgg(IEggView& egg) = 0;

    // Creatures
    virtual IUnitView& CreateUnit(const std::string& spriteName,
                                  RelativeScreenPosition position) = 0;
    virtual void DestroyUnit(IUnitView* unit) = 0;  // ignores nullptr
    // Both creatures move to their midpoint; UnitsCombined follows when the second arrives.
    virtual void StartCombineUnits(IUnitView& unitA, IUnitView& unitB) = 0;
    // The creature views within the combine radius of `unit`, nearest first, without `unit`.
    virtual std::vector<IUnitView*> GetUnitsForCombine(IUnitView& unit) = 0;

    // Boxes
    virtual IBoxView& CreateBox(RelativeScreenPosition position) = 0;
    virtual void DestroyBox(IBoxView& box) = 0;

    // Effects
    virtual void CreateEggCrackedVfx(RelativeScreenPosition position) = 0;
    virtual void CreateMergeUnitVfx(RelativeScreenPosition position) = 0;

    // Flying chest
    virtual void StartFlyingChest() = 0;
    virtual void HideFlyingChest() = 0;  // removes the chest in flight, if any
};

}  // namespace game
