/*
 * Joins a creature's saved state, its wandering AI and its view, any of which may come and go
 * separately. Loading a model creates the AI and listens to it; connecting a view listens to the
 * pointer, the position and the count. AI move requests go through WalkTo, whose arrival callback
 * restarts the AI's move timer. Each set of subscriptions is dropped by its matching unload or
 * disconnect.
 */
#include "game/world/UnitController.h"

#include "game/data/UnitData.h"
#include "game/states/UnitState.h"
#include "game/world/IUnitAIFactory.h"

namespace game {

UnitController::UnitController(IUnitAIFactory* aiFactory) : aiFactory(aiFactory) {}

void UnitController::PlayUnitAction() {
    if (IUnitView* view = View()) view->PlayActionAnimation();
}

void UnitController::UpdateProcess(float deltaTime) {
    if (!aiEnabled || dragged || unitAI == nullptr) return;
    unitAI->MoveProcess(deltaTime);
    unitAI->ActionProcess(deltaTime);
}

void UnitController::InternalLoadModel(const UnitModel& model) {
    aiEnabled = true;
    dragged = false;
    moved = false;
    if (aiFactory == nullptr) return;
    unitAI = aiFactory->CreateUnitAI(model.Data->UnitAiData());
    aiMoveToPoint = unitAI->MoveToPoint.Subscribe([this](RelativeScreenPosition target) {
        if (IUnitView* view = View()) WalkTo(*view, target);
    });
    aiAction = unitAI->Action.Subscribe([this] {
        IUnitView* view = View();
        if (view != nullptr && view->IsActive()) UnitAction.Raise(*this, false);
    });
}

void UnitController::InternalUnloadModel(const UnitModel& /*model*/) {
    // The AI's subscriptions are released before the AI whose events they listen to is destroyed.
    aiMoveToPoint.Reset();
    aiAction.Reset();
    unitAI.reset();
}

void UnitController::InternalConnectView(IUnitView& view) {
    pointerDown = view.PointerDown.Subscribe([this] {
        dragged = true;
        // A touch gives up the current walk, so a view connected later does not resume it.
        moved = false;
        UnitAction.Raise(*this, true);
    });
    pointerUp = view.PointerUp.Subscribe([this] {
        dragged = false;
        if (unitAI != nullptr) {
            unitAI->StartMoveTimer();
            unitAI->GenerateNewActionDelay();
        }
        // Raised last, after the AI timers are reset, so this callback touches no member once the
        // listeners have run.
        TryCombine.Raise(*this);
    });
    positionChanged =
        view.PositionChanged.Subscribe([this](engine::Vector2, RelativeScreenPosition position) {
            State().SetPosition(position);
        });
    // The subscription below reports changes only, so the current count is pushed once here.
    view.SetCount(State().Count().Value());
    countChanged = State().Count().SubscribeOnValueChanged([this](const int& count) {
        if (IUnitView* shown = View()) shown->SetCount(count);
    });
    // A walk still unfinished when the previous view went away starts again towards the same
    // target.
    if (moved) WalkTo(view, targetMovePoint);
}

void UnitController::InternalDisconnectView(IUnitView& /*view*/) {
    pointerDown.Reset();
    pointerUp.Reset();
    positionChanged.Reset();
    countChanged.Reset();
}

void UnitController::WalkTo(IUnitView& view, RelativeScreenPosition target) {
    targetMovePoint = target;
    // Set before GoToPoint, so an arrival reported during that call still leaves the flag false.
    moved = true;
    view.GoToPoint(target, [this] {
        moved = false;
        if (unitAI != nullptr) unitAI->StartMoveTimer();
    });
}

}  // namespace game
