/*
 * Turns requests given in screen fractions into pooled views placed at world points. Init supplies
 * the converter, the ordering system and the pools, and has to run before the create calls, which
 * dereference them. Creating an egg, a unit or a box takes a view from its pool, gives it this
 * field's material, registers it for draw ordering and lists it; destroying takes it off the list
 * and out of the ordering before it goes back to the pool. The same material carries the fade that
 * the Show routine drives while a tween slides the node.
 */
#include "game/level/EraView.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/anim/TweenSystem.h"
#include "engine/app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/NextFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "game/level/BackgroundAdaptationScaler.h"
#include "game/level/BoxView.h"
#include "game/level/EggView.h"
#include "game/level/EraViewInput.h"
#include "game/level/FlyingChestView.h"
#include "game/level/ICoordinateConverter.h"
#include "game/level/OrderingSystem.h"
#include "game/level/ParticlesVfx.h"
#include "game/level/UnitView.h"
#include "game/level/UnitViewInput.h"

namespace game {

namespace {
// Per-era scenery (ground, hills, decorations) lives in a template named after the background.
std::string SceneryPath(const std::string& spriteName) { return "Level/Backgrounds/" + spriteName; }
}  // namespace

EraView::EraView() = default;
EraView::~EraView() = default;

// The quoted keys are separate from the C++ member names, so a member can be renamed without
// touching its key. Awake dereferences swipeInput, so binding has to come first.
void EraView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("background", background);
    binder.Reference("unitsParent", unitsParent);
    binder.Reference("backgroundAdaptationScaler", backgroundAdaptationScaler);
    binder.Reference("swipeInput", swipeInput);
    binder.Value("showAnimationTime", showAnimationTime);
    binder.Value("defaultSwipeAnimationOffset", defaultSwipeAnimationOffset);
    binder.TemplateRef("flyingChestTemplate", flyingChestTemplate, true);
    binder.Value("startChestRelativeScreenPosition", startChestRelativeScreenPosition);
    binder.Value("endChestRelativeScreenPosition", endChestRelativeScreenPosition);
    binder.Value("defaultConstraintArea", defaultConstraintArea);
}

// Makes a material of its own for this field, so fading it leaves another field's alpha alone. The
// loop reaches renderers that exist now; scenery, views, effects and chests made later receive the
// material where they are created.
void EraView::Awake() {
    sortingGroup = GetNode().GetComponent<engine::SortingGroup>();
    material = std::make_shared<engine::Material>();
    for (engine::Renderable* renderer : GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
    // Kept in a member because a local handle would go out of scope when Awake returns.
    swiped = swipeInput->Swiped.Subscribe([this](float direction) { Swiped.Raise(direction); });
}

// Stores plain pointers and takes no ownership, so the converter, the ordering system and the
// pools must stay alive while this view uses them.
void EraView::Init(const ICoordinateConverter& converter, OrderingSystem& ordering,
                   UnitViewPool& unitViewPool, BoxViewPool& boxPool, EggViewPool& eggPool,
                   float radius, ParticlesVfxPool& eggCrackedPool, ParticlesVfxPool& mergePool) {
    coordinateConverter = &converter;
    orderingSystem = &ordering;
    unitsPool = &unitViewPool;
    boxViewPool = &boxPool;
    eggViewPool = &eggPool;
    combineRadius = radius;
    eggCrackedVfxPool = &eggCrackedPool;
    unitsMergeVfxPool = &mergePool;
    // The two corners are converted because the converter maps points, not sizes. The header's
    // default area runs from 0.08 to 0.92 across (0.08 + 0.84) and from 0.2 to 0.72 up (0.2 +
    // 0.52).
    const engine::Vector2 min =
        converter.GetWorldPosition({defaultConstraintArea.x, defaultConstraintArea.y});
    const engine::Vector2 max =
        converter.GetWorldPosition({defaultConstraintArea.XMax(), defaultConstraintArea.YMax()});
    constraintArea = engine::Rect::FromMinMax(min, max);
}

void EraView::SetBackground(const std::string& spriteName) {
    engine::Resources& resources = GetApp().GetResources();
    // A missing sprite leaves the former background and scenery in place, as both are replaced
    // after this check.
    if (!resources.HasSprite(spriteName)) {
        spdlog::error("Era background sprite {} does not exist", spriteName);
        return;
    }
    background->SetSprite(&resources.GetSprite(spriteName));
    BuildScenery(spriteName);
}

void EraView::BuildScenery(const std::string& spriteName) {
    // The old scenery goes first and the pointer is cleared, so a background without a scenery
    // template ends with null instead of a pointer to a destroyed node.
    if (scenery != nullptr) scenery->Destroy();
    scenery = nullptr;
    engine::Resources& resources = GetApp().GetResources();
    if (!resources.Exists(SceneryPath(spriteName))) return;
    scenery = &GetScene().Instantiate(resources.LoadTemplate(SceneryPath(spriteName)),
                                      &background->GetNode());
    // The pass in Awake ran before these renderers existed; without the shared material they would
    // not fade with the field.
    for (engine::Renderable* renderer : scenery->GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
}

void EraView::SetConstraintAreaRect(engine::Rect area) {
    // Stored as well as passed on, because CreateUnit gives the stored area to units made later.
    constraintArea = area;
    for (UnitView* unit : units) unit->SetConstraintArea(area);
}

void EraView::BringUnitsInside() {
    for (UnitView* unit : units) unit->WalkInside();
}

void EraView::SetActive(bool isActive) { GetNode().SetActive(isActive); }

bool EraView::IsShown() const { return GetNode().ActiveInHierarchy(); }

void EraView::SetOrderIndex(int index) { sortingGroup->SetSortingOrder(index); }

// Slides the field to x 0 while it fades in. With offset 1, a background 5.4 wide and scale 1,
// direction 1 starts at x 5.4, direction -1 at -5.4, and direction 0 fades in place without the
// whoosh.
void EraView::PlayShowAnimation(int direction, std::function<void()> finished) {
    const float width =
        background->GetSprite() != nullptr ? background->GetSprite()->Size().x : 5.4f;
    const float startX = defaultSwipeAnimationOffset * static_cast<float>(direction) * width *
                         background->GetNode().LocalScale().x;
    if (showTween.IsActive()) showTween.Rewind();
    // The earlier fade has to stop before a new one starts, or both would write the same alpha
    // each frame.
    StopRoutine(showRoutine);
    engine::Node& node = GetNode();
    // Read so that y and z are kept; the start offset and the tween concern x alone.
    const engine::Vector3 position = node.LocalPosition();
    node.SetLocalPosition({startX, position.y, position.z});
    showTween =
        GetScene().Tweens().MoveLocalX(node, 0, showAnimationTime).SetEase(engine::Ease::OutCubic);
    if (direction != 0) PlaySound("whoosh", 0.7f);
    showRoutine = StartRoutine(Show(std::move(finished)));
}

// Takes the callback by value so that it lives in the coroutine's frame across the waits. Swiping
// is off until the fade is complete.
engine::Routine EraView::Show(std::function<void()> finished) {
    swipeInput->SetColliderActive(false);
    float elapsed = 0;
    SetAlpha(0);
    // Alpha follows the elapsed share: 0.07 of 0.35 seconds gives 0.2. A time of zero skips the
    // loop, so there is no division by zero, and the field goes straight to full alpha.
    while (elapsed < showAnimationTime) {
        SetAlpha(elapsed / showAnimationTime);
        co_await engine::NextFrame{};
        elapsed += GetScene().GetTime().DeltaTime();
    }
    SetAlpha(1);
    swipeInput->SetColliderActive(true);
    if (finished) finished();
}

// Does by hand what the stopped routine would have done at its end, so the field is not left half
// faded with swiping off. The finished callback is not called from here.
void EraView::StopShowAnimation() {
    StopRoutine(showRoutine);
    SetAlpha(1);
    swipeInput->SetColliderActive(true);
}

void EraView::SetAlpha(float alpha) { material->SetAlpha(alpha); }

float EraView::Alpha() const { return material->Alpha(); }

IEggView& EraView::CreateEgg(RelativeScreenPosition position) {
    const engine::Vector2 world = coordinateConverter->GetWorldPosition(position);
    EggView& egg = eggViewPool->PopItem(unitsParent, {world.x, world.y, 0});
    egg.Initialize(*coordinateConverter);
    egg.SetPosition(world);
    // Set on each creation because the egg comes from a pool and may last have worn another
    // field's material.
    egg.SetMaterial(material);
    orderingSystem->RegisterComponent(egg);
    eggs.push_back(&egg);
    return egg;
}

void EraView::DropdownEgg(IEggView& egg, RelativeScreenPosition target) {
    // The cast is unchecked: the egg must really be an EggView, as those from CreateEgg are.
    static_cast<EggView&>(egg).DropDown(coordinateConverter->GetWorldPosition(target));
}

void EraView::DestroyEgg(IEggView& egg) {
    EggView& view = static_cast<EggView&>(egg);
    std::erase(eggs, &view);
    orderingSystem->UnregisterComponent(view);
    // Fresh events drop the old listeners. The pooled view will serve as another egg, and a
    // handler left behind would fire for the wrong one.
    view.Clicked = engine::Event<>();
    view.Dropdowned = engine::Event<>();
    eggViewPool->PushItem(view);
}

IUnitView& EraView::CreateUnit(const std::string& spriteName, RelativeScreenPosition position) {
    const engine::Vector2 world = coordinateConverter->GetWorldPosition(position);
    UnitView& unit = unitsPool->PopItem(unitsParent, {world.x, world.y, 0});
    unit.Initialize(*coordinateConverter);
    unit.SetSprite(GetApp().GetResources().GetSprite(spriteName));
    unit.SetMaterial(material);
    // A new unit takes the current area here, since SetConstraintAreaRect reaches just the units
    // already listed.
    unit.SetConstraintArea(constraintArea);
    orderingSystem->RegisterComponent(unit);
    units.push_back(&unit);
    return unit;
}

// Accepts null and does nothing then. A unit is unlisted first, so later area changes and merge
// searches pass it by.
void EraView::DestroyUnit(IUnitView* unit) {
    if (unit == nullptr) return;
    UnitView& view = static_cast<UnitView&>(*unit);
    std::erase(units, &view);
    // Sweeps out subscriptions that are no longer active, so the list does not keep growing with
    // finished merges.
    combineEnded.erase(std::remove_if(combineEnded.begin(), combineEnded.end(),
                                      [](const engine::Subscription& s) { return !s.IsActive(); }),
                       combineEnded.end());
    orderingSystem->UnregisterComponent(view);
    unitsPool->PushItem(view);
}

// Sends both units to the point halfway between them: from (1, 2) and (3, 4) they meet at (2, 3).
// UnitsCombined is raised once b reports its end; a's own end is not listened to.
void EraView::StartCombineUnits(IUnitView& unitA, IUnitView& unitB) {
    UnitView& a = static_cast<UnitView&>(unitA);
    UnitView& b = static_cast<UnitView&>(unitB);
    const engine::Vector2 target = (a.Position() + b.Position()) * 0.5f;
    a.StartCombine(target);
    // Subscribed before b starts, so that an end raised straight away is still heard.
    combineEnded.push_back(b.CombineEnded.Subscribe([this, &a, &b] { UnitsCombined.Raise(a, b); }));
    b.StartCombine(target);
}

// Returns the units within combineRadius, nearest first, without the searching unit itself. The
// result is empty when no other unit is in range.
std::vector<IUnitView*> EraView::GetUnitsForCombine(IUnitView& unit) {
    UnitView& searching = static_cast<UnitView&>(unit);
    unitsForCombine.clear();
    const engine::Vector2 center = searching.Position();
    const int found = GetScene().Physics().OverlapCircle(center, combineRadius,
                                                         std::span<engine::Collider*>(colliders),
                                                         engine::PhysicsWorld::DefaultLayer);
    for (int i = 0; i < found; ++i) {
        // The unit is looked up on the node of the collider's rigid body. A collider without a
        // body, or a body without a UnitView, is skipped.
        engine::RigidBody* body = colliders[static_cast<std::size_t>(i)]->AttachedRigidBody();
        UnitView* other = body != nullptr ? body->GetNode().GetComponent<UnitView>() : nullptr;
        // Only this field's creatures: during a slide-in the other field is still on screen.
        if (other == nullptr || other == &searching ||
            std::find(units.begin(), units.end(), other) == units.end())
            continue;
        // A unit with several colliders in the circle is found several times but must be listed
        // once.
        const bool listed =
            std::any_of(unitsForCombine.begin(), unitsForCombine.end(),
                        [other](const auto& entry) { return entry.second == other; });
        if (listed) continue;
        // The map sorts by distance and holds one entry per key, so an equal distance is nudged
        // until it is free: two units at 0.8 get about 0.8 and 0.8001, and neither is lost.
        float key = engine::Vector2::Distance(center, other->Position());
        while (unitsForCombine.contains(key)) key += 0.0001f;
        unitsForCombine.emplace(key, other);
    }
    std::vector<IUnitView*> nearestFirst;
    nearestFirst.reserve(unitsForCombine.size());
    for (const auto& [distance, view] : unitsForCombine) nearestFirst.push_back(view);
    return nearestFirst;
}

IBoxView& EraView::CreateBox(RelativeScreenPosition position) {
    const engine::Vector2 world = coordinateConverter->GetWorldPosition(position);
    BoxView& box = boxViewPool->PopItem(unitsParent, {world.x, world.y, 0});
    box.Initialize(*coordinateConverter);
    box.SetPosition(world);
    box.SetMaterial(material);
    orderingSystem->RegisterComponent(box);
    boxes.push_back(&box);
    return box;
}

void EraView::DestroyBox(IBoxView& box) {
    BoxView& view = static_cast<BoxView&>(box);
    std::erase(boxes, &view);
    orderingSystem->UnregisterComponent(view);
    // Clears the listeners before pooling, for the same reason as with eggs.
    view.Clicked = engine::Event<>();
    boxViewPool->PushItem(view);
}

void EraView::CreateEggCrackedVfx(RelativeScreenPosition position) {
    PlayVfx(*eggCrackedVfxPool, position);
}

void EraView::CreateMergeUnitVfx(RelativeScreenPosition position) {
    PlayVfx(*unitsMergeVfxPool, position);
}

void EraView::PlayVfx(ParticlesVfxPool& pool, RelativeScreenPosition position) {
    const engine::Vector2 world = coordinateConverter->GetWorldPosition(position);
    // Ordered objects lie at index × -0.01, so depth -5 corresponds to index 500 and lies ahead of
    // lower indices.
    ParticlesVfx& vfx = pool.PopItem(unitsParent, {world.x, world.y, -5});
    for (engine::Renderable* renderer :
         vfx.GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
    // The handler shares ownership of its own subscription, which therefore outlives this call and
    // can send the effect back to the pool when it ends.
    auto ended = std::make_shared<engine::Subscription>();
    *ended = vfx.Ended.Subscribe([&pool, &vfx, ended] {
        ended->Reset();
        pool.PushItem(vfx);
    });
}

void EraView::StartFlyingChest() {
    // Removes a chest still in flight, so there is at most one and the two subscription members
    // belong to it.
    HideFlyingChest();
    // With the header's values the flight begins left of the screen at x -0.12 and ends past the
    // right edge at 1.12.
    const engine::Vector2 start = coordinateConverter->GetWorldPosition(
        {startChestRelativeScreenPosition.x, startChestRelativeScreenPosition.y});
    const engine::Vector2 end = coordinateConverter->GetWorldPosition(
        {endChestRelativeScreenPosition.x, endChestRelativeScreenPosition.y});
    FlyingChestView& chest = GetScene().Instantiate<FlyingChestView>(
        *flyingChestTemplate, unitsParent, {start.x, start.y, -1}, 0);
    for (engine::Renderable* renderer :
         chest.GetNode().GetComponentsInChildren<engine::Renderable>(true))
        renderer->SetSharedMaterial(material);
    flyingChest = &chest;
    chestClicked = chest.Clicked.Subscribe([this, &chest] {
        FlyingChestClicked.Raise();
        PlaySound("coin", 0.9f);
        DestroyFlyingChest(chest);
    });
    // Both subscriptions are in place before StartFly, so no event of the flight is missed. An
    // untouched chest is removed here without raising FlyingChestClicked.
    chestMoveEnded = chest.MoveEnded.Subscribe([this, &chest] { DestroyFlyingChest(chest); });
    chest.StartFly(end);
}

void EraView::HideFlyingChest() {
    if (flyingChest != nullptr) DestroyFlyingChest(*flyingChest);
}

void EraView::DestroyFlyingChest(FlyingChestView& chest) {
    // Both handlers go before the node does, so a chest that was touched cannot also report the
    // end of its flight.
    chestClicked.Reset();
    chestMoveEnded.Reset();
    chest.GetNode().Destroy();
    if (flyingChest == &chest) flyingChest = nullptr;
}

// Covers units, eggs and boxes; a flying chest or a playing effect is not moved here.
void EraView::KeepObjectsInsideScreen() {
    for (UnitView* unit : units) unit->KeepScreenPosition();
    for (EggView* egg : eggs) egg->KeepScreenPosition();
    for (BoxView* box : boxes) box->KeepScreenPosition();
}

void EraView::PlaySound(const char* clip, float volume) {
    engine::App& app = GetApp();
    app.Audio().PlayEffect(app.GetResources().GetAudioClip(clip), volume);
}

}  // namespace game
