#pragma once

#include <deque>
#include <memory>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/level/EraView.h"
#include "game/level/ICoordinateConverter.h"
#include "game/level/OrderingSystem.h"
#include "game/world/ILevelScene.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

// The drawing side of the level: the pools of creature, egg and box views and of the two
// particle effects, the two era views used in turn, the draw-order pass every 0.3 s, and the
// conversion between screen-relative and world points. When the window changes shape it keeps
// every field object on its screen-relative point and the wandering area inside the screen.
class LevelSceneController final : public engine::Component,
                                   public ICoordinateConverter,
                                   public ILevelScene {
public:
    static constexpr float OrderingInterval = 0.3f;

    LevelSceneController();
    ~LevelSceneController() override;

    // ICoordinateConverter
    engine::Vector2 GetWorldPosition(RelativeScreenPosition screenRelativePosition) const override;
    RelativeScreenPosition GetScreenRelativePosition(engine::Vector2 worldPosition) const override;

    // ILevelScene
    IEraView& GetEraViewForUse() override;
    void UpdateOrdering() override;
    void SetConstraintAreaRect(engine::Rect screenConstraintAreaRect) override;
    engine::Vector2 ToWorldPosition(RelativeScreenPosition position) const override {
        return GetWorldPosition(position);
    }

    EraView& EraViewAt(std::size_t index) const { return *eraViewsQueue.at(index); }
    std::size_t EraViewsCount() const { return eraViewsQueue.size(); }
    OrderingSystem& Ordering() { return orderingSystem; }
    engine::Rect WorldConstraintArea() const;

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine OrderingRoutine();
    void ApplyConstraintArea();

    const engine::Template* unitViewTemplate = nullptr;
    const engine::Template* eggTemplate = nullptr;
    const engine::Template* boxTemplate = nullptr;
    const engine::Template* eggCrackedVfxTemplate = nullptr;
    const engine::Template* mergeUnitsVfxTemplate = nullptr;
    const engine::Template* eraViewTemplate = nullptr;
    engine::Node* inPoolParent = nullptr;
    float combineRadius = 1.2f;
    // Screen pixels, y up; empty until the world sets it: then a band clear of the panels.
    engine::Rect screenConstraintArea;
    engine::Rect defaultRelativeConstraintArea{0.08f, 0.2f, 0.84f, 0.52f};
    engine::Vector2 lastScreenSize;

    OrderingSystem orderingSystem;
    std::unique_ptr<EraView::UnitViewPool> unitsPool;
    std::unique_ptr<EraView::BoxViewPool> boxViewPool;
    std::unique_ptr<EraView::EggViewPool> eggsPool;
    std::unique_ptr<EraView::ParticlesVfxPool> eggCrackedVfxPool;
    std::unique_ptr<EraView::ParticlesVfxPool> mergeUnitsVfxPool;
    std::deque<EraView*> eraViewsQueue;
};

}  // namespace game
