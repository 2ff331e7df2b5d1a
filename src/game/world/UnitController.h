#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/gui/ControllerValueBase.h"
#include "game/states/RelativeScreenPosition.h"
#include "game/world/IUnitAI.h"
#include "game/world/IUnitView.h"
#include "game/world/UnitModel.h"

namespace game {

class IUnitAIFactory;

// One creature on a field: reports touches (which pay its tap income) and releases (which look
// for a merge partner), keeps its saved position in step with its view, and runs its idle
// wandering while it is allowed to. Pooled by its era and reloaded for each new creature.
class UnitController final : public ControllerValueBase<UnitModel, IUnitView> {
public:
    // `aiFactory` may be null: the creature then never wanders.
    explicit UnitController(IUnitAIFactory* aiFactory);

    // A touch (true: pays) or an idle action (false: shows the amount only).
    engine::Event<UnitController&, bool> UnitAction;
    // The pointer released the creature, after a drag or a plain touch.
    engine::Event<UnitController&> TryCombine;

    const UnitData& Data() const { return *Model().Data; }
    UnitState& State() const { return *Model().State; }
    IUnitView* GetView() const { return View(); }
    bool AIEnabled() const { return aiEnabled; }
    void SetAIEnabled(bool enabled) { aiEnabled = enabled; }
    bool Dragged() const { return dragged; }

    void PlayUnitAction();
    void UpdateProcess(float deltaTime);

protected:
    void InternalLoadModel(const UnitModel& model) override;
    void InternalUnloadModel(const UnitModel& model) override;
    void InternalConnectView(IUnitView& view) override;
    void InternalDisconnectView(IUnitView& view) override;

private:
    void WalkTo(IUnitView& view, RelativeScreenPosition target);

    IUnitAIFactory* aiFactory;
    std::unique_ptr<IUnitAI> unitAI;
    bool aiEnabled = true;
    bool dragged = false;
    bool moved = false;
    RelativeScreenPosition targetMovePoint;

    engine::Subscription aiMoveToPoint;
    engine::Subscription aiAction;
    engine::Subscription pointerDown;
    engine::Subscription pointerUp;
    engine::Subscription positionChanged;
    engine::Subscription countChanged;
};

}  // namespace game
