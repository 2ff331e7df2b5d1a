/*
 * Declares the view that an era's controller drives through IEraView, in screen fractions and
 * interface references. Inside, positions become world points and the references are cast back to
 * the concrete views. Init must follow creation and come before objects are made, because the
 * pools, the converter and the ordering system start as null. The view lists its live units, eggs
 * and boxes so that area and screen changes can reach them, while the pools take the views back on
 * destruction.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/world/IEraView.h"

namespace engine {
class Collider;
class Material;
class Node;
class SortingGroup;
class SpriteRenderer;
class Template;
}  // namespace engine

namespace game {

class BackgroundAdaptationScaler;
class BoxView;
class EggView;
class EraViewInput;
class FlyingChestView;
class ICoordinateConverter;
class OrderingSystem;
class ParticlesVfx;
class UnitView;

// Shows one era field: its painted background and scenery, the views of its creatures, eggs and
// boxes, particle effects, the flying chest, and the slide-in and fade when the player changes
// era. Holds no game state: the era's controller creates and destroys what it shows and
// listens to its events. All its renderers share one material, so the field fades as one.
class EraView final : public engine::Component, public IEraView {
public:
    using UnitViewPool = engine::SceneObjectPoolBase<UnitView>;
    using EggViewPool = engine::SceneObjectPoolBase<EggView>;
    using BoxViewPool = engine::SceneObjectPoolBase<BoxView>;
    using ParticlesVfxPool = engine::SceneObjectPoolBase<ParticlesVfx>;

    // Size of the buffer for one merge search. It counts colliders, not units, so a unit with
    // several colliders can take several places.
    static constexpr int MergeSearchCapacity = 20;
    // Where a new egg appears before it drops: above the top edge.
    static constexpr float EggStartHeight = 1.2f;

    // Both are defaulted in the .cpp, where the view types forward-declared above are complete.
    EraView();
    ~EraView() override;

    void Init(const ICoordinateConverter& coordinateConverter, OrderingSystem& orderingSystem,
              UnitViewPool& unitsPool, BoxViewPool& boxViewPool, EggViewPool& eggViewPool,
              float combineRadius, ParticlesVfxPool& eggCrackedVfxPool,
              ParticlesVfxPool& unitsMergeVfxPool);

    // IEraView
    void SetBackground(const std::string& spriteName) override;
    // The area is in world units here, unlike defaultConstraintArea. It is passed on to present
    // units and kept for later ones.
    void SetConstraintAreaRect(engine::Rect constraintArea) override;
    // Every creature outside the area walks back in (the area shrank).
    void BringUnitsInside();
    void SetActive(bool isActive) override;
    void SetOrderIndex(int index) override;
    // The sign of direction picks the side the field slides in from: positive from the right,
    // negative from the left, 0 for a fade in place. finished may be empty.
    void PlayShowAnimation(int direction, std::function<void()> finished) override;
    void StopShowAnimation() override;
    IEggView& CreateEgg(RelativeScreenPosition position) override;
    // The egg must come from CreateEgg; the target is a screen fraction, converted once when the
    // drop starts.
    void DropdownEgg(IEggView& egg, RelativeScreenPosition target) override;
    void DestroyEgg(IEggView& egg) override;
    IUnitView& CreateUnit(const std::string& spriteName, RelativeScreenPosition position) override;
    // Null is allowed and ignored. After this call the view belongs to its pool again, so
    // references to it should be dropped.
    void DestroyUnit(IUnitView* unit) override;
    void StartCombineUnits(IUnitView& unitA, IUnitView& unitB) override;
    // Ordered from nearest to farthest; holds just units of this field.
    std::vector<IUnitView*> GetUnitsForCombine(IUnitView& unit) override;
    IBoxView& CreateBox(RelativeScreenPosition position) override;
    void DestroyBox(IBoxView& box) override;
    void CreateEggCrackedVfx(RelativeScreenPosition position) override;
    void CreateMergeUnitVfx(RelativeScreenPosition position) override;
    void StartFlyingChest() override;
    void HideFlyingChest() override;

    void PlayShowAnimation(std::function<void()> finished) {
        PlayShowAnimation(0, std::move(finished));
    }
    void SetAlpha(float alpha);
    float Alpha() const;
    // True while the fade routine runs; it says nothing of the slide tween.
    bool IsShowing() const { return showRoutine.IsRunning(); }
    engine::Rect ConstraintArea() const { return constraintArea; }
    const std::vector<UnitView*>& Units() const { return units; }
    const std::vector<EggView*>& Eggs() const { return eggs; }
    const std::vector<BoxView*>& Boxes() const { return boxes; }
    bool IsShown() const;
    FlyingChestView* FlyingChest() const { return flyingChest; }
    // Dereferences the bound pointer, so it is valid only after BindProperties has set it.
    EraViewInput& SwipeInput() const { return *swipeInput; }
    // Puts every object back on its screen-relative point (the screen changed shape).
    void KeepObjectsInsideScreen();

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    // The fade half of PlayShowAnimation; the slide runs beside it as a tween of the same length.
    engine::Routine Show(std::function<void()> finished);
    void BuildScenery(const std::string& spriteName);
    void PlayVfx(ParticlesVfxPool& pool, RelativeScreenPosition position);
    void DestroyFlyingChest(FlyingChestView& chest);
    void PlaySound(const char* clip, float volume);

    engine::SpriteRenderer* background = nullptr;
    engine::Node* unitsParent = nullptr;
    BackgroundAdaptationScaler* backgroundAdaptationScaler = nullptr;
    float showAnimationTime = 0.35f;
    // Measured in scaled background widths: 1 starts the field a full width to the side, 0.5 half
    // a width.
    float defaultSwipeAnimationOffset = 1.0f;
    const engine::Template* flyingChestTemplate = nullptr;
    // Screen fractions: x below 0 or above 1 puts the chest off screen, so it enters and leaves
    // out of sight.
    engine::Vector2 startChestRelativeScreenPosition{-0.12f, 0.78f};
    engine::Vector2 endChestRelativeScreenPosition{1.12f, 0.7f};
    engine::Rect defaultConstraintArea{0.08f, 0.2f, 0.84f, 0.52f};  // screen-relative

    // Borrowed from the caller of Init, not owned; null until then.
    const ICoordinateConverter* coordinateConverter = nullptr;
    OrderingSystem* orderingSystem = nullptr;
    UnitViewPool* unitsPool = nullptr;
    BoxViewPool* boxViewPool = nullptr;
    EggViewPool* eggViewPool = nullptr;
    ParticlesVfxPool* eggCrackedVfxPool = nullptr;
    ParticlesVfxPool* unitsMergeVfxPool = nullptr;
    // World units; Init replaces this starting value.
    float combineRadius = 1.2f;
    engine::Rect constraintArea;
    engine::SortingGroup* sortingGroup = nullptr;
    EraViewInput* swipeInput = nullptr;
    // Written by SetAlpha and shared by the renderers of the field, so one write fades them
    // together.
    std::shared_ptr<engine::Material> material;
    // Scratch space reused by each merge search; its contents mean nothing between calls.
    std::array<engine::Collider*, MergeSearchCapacity> colliders{};
    // Search results keyed by distance, cleared at the start of each search.
    std::map<float, UnitView*> unitsForCombine;
    // Live views in order of creation. The lists do not own them: a view must leave its list
    // before its pool takes it back.
    std::vector<UnitView*> units;
    std::vector<EggView*> eggs;
    std::vector<BoxView*> boxes;
    // Null when the current background has no scenery template.
    engine::Node* scenery = nullptr;
    engine::RoutineHandle showRoutine;
    engine::Tween showTween;
    FlyingChestView* flyingChest = nullptr;
    engine::Subscription swiped;
    // These two belong to the current chest and are reset together when it is destroyed.
    engine::Subscription chestClicked;
    engine::Subscription chestMoveEnded;
    // One entry for each merge started; inactive ones are removed when a unit is destroyed.
    std::vector<engine::Subscription> combineEnded;
};

}  // namespace game
