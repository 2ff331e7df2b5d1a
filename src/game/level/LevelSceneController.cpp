/*
 * Builds the two era views and the pools they share, and serves as the coordinate converter those
 * views are given. Awake creates everything, a routine begun in Start repeats the draw ordering,
 * and LateUpdate reacts to a new screen size. The free area is stored in screen fractions, turned
 * into a world rectangle and passed to both views. Conversions throw without a main camera, so one
 * must exist before Awake runs.
 */
#include "game/level/LevelSceneController.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/level/BoxView.h"
#include "game/level/EggView.h"
#include "game/level/ParticlesVfx.h"
#include "game/level/UnitView.h"

namespace game {

// Defined here, where the pooled view types are included and therefore complete.
LevelSceneController::LevelSceneController() = default;
LevelSceneController::~LevelSceneController() = default;

void LevelSceneController::BindProperties(engine::PropertyBinder& binder) {
    binder.TemplateRef("unitViewTemplate", unitViewTemplate, true);
    binder.TemplateRef("eggTemplate", eggTemplate, true);
    binder.TemplateRef("boxTemplate", boxTemplate, true);
    binder.TemplateRef("eggCrackedVfxTemplate", eggCrackedVfxTemplate, true);
    binder.TemplateRef("mergeUnitsVfxTemplate", mergeUnitsVfxTemplate, true);
    binder.TemplateRef("eraViewTemplate", eraViewTemplate, true);
    binder.Reference("inPoolParent", inPoolParent);
    binder.Value("combineRadius", combineRadius);
    binder.Value("defaultConstraintArea", defaultRelativeConstraintArea);
}

// Pools come first, since Init hands them to each view. Both views draw on the same pools, so an
// object released by one field can be reused by the other.
void LevelSceneController::Awake() {
    unitsPool = std::make_unique<EraView::UnitViewPool>(*unitViewTemplate, *inPoolParent);
    eggsPool = std::make_unique<EraView::EggViewPool>(*eggTemplate, *inPoolParent);
    boxViewPool = std::make_unique<EraView::BoxViewPool>(*boxTemplate, *inPoolParent);
    eggCrackedVfxPool =
        std::make_unique<EraView::ParticlesVfxPool>(*eggCrackedVfxTemplate, *inPoolParent);
    mergeUnitsVfxPool =
        std::make_unique<EraView::ParticlesVfxPool>(*mergeUnitsVfxTemplate, *inPoolParent);
    // The world may connect before the first frame, so both views exist from the start.
    for (int i = 0; i < 2; ++i) {
        EraView& view = GetScene().Instantiate<EraView>(*eraViewTemplate, &GetNode());
        view.Init(*this, orderingSystem, *unitsPool, *boxViewPool, *eggsPool, combineRadius,
                  *eggCrackedVfxPool, *mergeUnitsVfxPool);
        view.GetNode().SetActive(false);
        eraViewsQueue.push_back(&view);
    }
    lastScreenSize = GetScene().ScreenSize();
    // Runs after both views are queued, because it reaches them through the queue; it replaces the
    // area that Init worked out.
    ApplyConstraintArea();
}

void LevelSceneController::Start() { StartRoutine(OrderingRoutine()); }

// Loops for as long as the routine lives. The first pass comes before the first wait, so objects
// are ordered as soon as it starts.
engine::Routine LevelSceneController::OrderingRoutine() {
    while (true) {
        orderingSystem.UpdateOrdering();
        co_await engine::WaitSeconds{OrderingInterval};
    }
}

void LevelSceneController::LateUpdate() {
    const engine::Vector2 screen = GetScene().ScreenSize();
    // Exact comparison is enough, as the stored size is a copy of an earlier reading of the same
    // value.
    if (screen.x == lastScreenSize.x && screen.y == lastScreenSize.y) return;
    lastScreenSize = screen;
    ApplyConstraintArea();
    for (EraView* view : eraViewsQueue) view->KeepObjectsInsideScreen();
}

// Hands out the two views in turn: first, second, first again. The view handed out last therefore
// stays untouched while the next one slides in.
IEraView& LevelSceneController::GetEraViewForUse() {
    EraView* view = eraViewsQueue.front();
    eraViewsQueue.pop_front();
    eraViewsQueue.push_back(view);
    return *view;
}

void LevelSceneController::UpdateOrdering() { orderingSystem.UpdateOrdering(); }

// Takes pixels and stores fractions: on a 1000 by 2000 screen, x 100, y 400, width 800 and height
// 1000 become 0.1, 0.2, 0.8 and 0.5. The screen size must not be zero.
void LevelSceneController::SetConstraintAreaRect(engine::Rect screenConstraintAreaRect) {
    const engine::Vector2 screen = GetScene().ScreenSize();
    // Kept screen-relative so that it follows the window's size.
    screenConstraintArea = {
        screenConstraintAreaRect.x / screen.x, screenConstraintAreaRect.y / screen.y,
        screenConstraintAreaRect.width / screen.x, screenConstraintAreaRect.height / screen.y};
    ApplyConstraintArea();
    // A new free area (a side button came): whoever it leaves outside walks back in. A resize
    // keeps the creatures on their screen points instead.
    for (EraView* view : eraViewsQueue) view->BringUnitsInside();
}

engine::Rect LevelSceneController::WorldConstraintArea() const {
    // A stored area without positive width counts as not set, and the default takes its place.
    const engine::Rect relative =
        screenConstraintArea.width > 0 ? screenConstraintArea : defaultRelativeConstraintArea;
    return engine::Rect::FromMinMax(GetWorldPosition({relative.x, relative.y}),
                                    GetWorldPosition({relative.XMax(), relative.YMax()}));
}

void LevelSceneController::ApplyConstraintArea() {
    const engine::Rect area = WorldConstraintArea();
    for (EraView* view : eraViewsQueue) view->SetConstraintAreaRect(area);
}

// Scales the fractions to pixels before asking the camera: (0.5, 0.25) on a 1000 by 2000 screen is
// pixel (500, 500).
engine::Vector2 LevelSceneController::GetWorldPosition(RelativeScreenPosition position) const {
    const engine::Camera* camera = GetScene().MainCamera();
    if (camera == nullptr) throw std::logic_error("The level scene needs a main camera");
    const engine::Vector2 screen = GetScene().ScreenSize();
    return camera->ScreenToWorldPoint({position.x * screen.x, position.y * screen.y, 0}).XY();
}

// The reverse of GetWorldPosition. Nothing is clamped, so a point off screen gives fractions below
// 0 or above 1, as for an egg waiting above the top edge.
RelativeScreenPosition LevelSceneController::GetScreenRelativePosition(
    engine::Vector2 world) const {
    const engine::Camera* camera = GetScene().MainCamera();
    if (camera == nullptr) throw std::logic_error("The level scene needs a main camera");
    const engine::Vector2 screen = GetScene().ScreenSize();
    const engine::Vector3 point = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {point.x / screen.x, point.y / screen.y};
}

}  // namespace game
