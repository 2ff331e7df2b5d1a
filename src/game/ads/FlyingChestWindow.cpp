/*
 * Spins a horizontal strip of reward slots and reports the slot on which it comes to rest. Start
 * builds the strip and has its slots filled through OnFillSlot; StartSpinning gives it a push, and
 * Update watches the speed until StopSpinning picks the slot nearest the middle. After that Update
 * eases the strip until this slot is centred. The flags spinning and snapping carry the state
 * between frames, and which reward is won is left to the subscribers.
 */
#include "game/ads/FlyingChestWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InfiniteScrollList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/FlyingChestSlotControl.h"
#include "game/localization/ILocalizator.h"

namespace game {

void FlyingChestWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("button", button);
    binder.Reference("buttonText", buttonText);
    binder.Reference("scrollList", scrollList);
    binder.Value("slotCount", slotCount);
    binder.Value("startSlot", startSlot);
    binder.Value("spinningSpeed", spinningSpeed);
    binder.Value("decelerationRate", decelerationRate);
    binder.Value("spinningEndThreshold", spinningEndThreshold);
}

void FlyingChestWindow::Awake() {
    DialogWindowBase::Awake();
    clicked = button->Clicked.Subscribe([this] { ButtonClicked.Raise(); });
}

void FlyingChestWindow::Start() {
    // The strip places its slots by the viewport's width: lay out the panel that sizes it first.
    engine::Node* layoutRoot = nullptr;
    // The walk goes on to the root and overwrites earlier finds, so the topmost node with a layout
    // group is rebuilt, together with what lies below it.
    for (engine::Node* node = &scrollList->GetNode(); node != nullptr; node = node->Parent())
        if (node->GetComponent<engine::LayoutGroup>() != nullptr) layoutRoot = node;
    if (layoutRoot != nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *layoutRoot->GetComponent<engine::RectTransform>());
    scrollList->Setup(
        slotCount, 0,
        [this](int index, engine::Node& item) {
            if (auto* slot = item.GetComponent<FlyingChestSlotControl>())
                OnFillSlot.Raise(index, *slot);
        },
        this);
    // Centring needs the slots that Setup has just laid out, so it comes last.
    scrollList->CenterOn(startSlot);
}

void FlyingChestWindow::SetButton(const std::string& text, bool interactable) {
    buttonText->SetText(text);
    button->SetInteractable(interactable);
}

void FlyingChestWindow::StartSpinning(float speed) {
    engine::ScrollRect& scroll = scrollList->Scroll();
    scroll.SetDecelerationRate(decelerationRate);
    // A positive speed moves the content to the left, so the slots run from right to left.
    scroll.SetVelocity({-speed, 0});
    spinning = true;
}

void FlyingChestWindow::Update() {
    // Runs before the spin check because snapping starts when spinning has ended. A stop found
    // further down in this call therefore takes its first easing step in the next frame.
    if (snapping) Snap(GetScene().GetTime().DeltaTime());
    if (!spinning) return;
    // The velocity is negative during a spin, hence the absolute value. With a threshold of 50,
    // -60 keeps spinning and -45 stops.
    if (std::abs(scrollList->Scroll().Velocity().x) > spinningEndThreshold) return;
    StopSpinning();
}

void FlyingChestWindow::StopSpinning() {
    spinning = false;
    // The remaining velocity is cleared first, as it would otherwise pull against the easing. The
    // refresh follows because the search below reads the list of visible items.
    scrollList->Scroll().StopMovement();
    scrollList->Refresh();
    const int index = NearestSlotIndex();
    if (FlyingChestSlotControl* slot = VisibleSlot(index)) {
        slot->PlayAnimation();
        const engine::RectTransform& content = *scrollList->Scroll().Content();
        const engine::Rect contentWorld = content.WorldRect();
        // World size of one content unit, needed because centres are measured in world space and
        // the anchored position is not. A content 3000 units wide that covers 1500 in the world
        // gives 0.5. The lower bound of 1 prevents a division by zero for an empty content.
        const float worldPerUnit = contentWorld.width / std::max(1.0f, content.Size().x);
        const float centre =
            slot->GetNode().GetComponent<engine::RectTransform>()->WorldRect().Center().x;
        const float middle = scrollList->Scroll().Viewport()->WorldRect().Center().x;
        // With 0.5 per unit and the slot's centre 20 to the right of the middle, the shift is -20
        // / 0.5 = -40, so the content moves 40 units left.
        snapTargetX = content.AnchoredPosition().x + (middle - centre) / worldPerUnit;
        snapping = true;
    }
    // Raised at once, while the strip is still easing into place. The index is -1 when no slot was
    // visible.
    SpinningEnded.Raise(index);
}

void FlyingChestWindow::Snap(float deltaTime) {
    engine::RectTransform& content = *scrollList->Scroll().Content();
    const engine::Vector2 at = content.AnchoredPosition();
    constexpr float Sharpness = 10;  // per second: most of the way in a quarter of a second
    // The exponential makes the motion independent of the frame rate: one frame of 0.1 s leaves
    // about 37% of the distance, and so do two of 0.05 s.
    float x = at.x + (snapTargetX - at.x) * (1 - std::exp(-Sharpness * deltaTime));
    // Easing alone only approaches the target, so the last half unit is jumped and the snap ends.
    if (std::abs(snapTargetX - x) < 0.5f) {
        x = snapTargetX;
        snapping = false;
    }
    content.SetAnchoredPosition({x, at.y});
}

int FlyingChestWindow::NearestSlotIndex() const {
    const engine::ScrollRect& scroll = scrollList->Scroll();
    const float middle = scroll.Viewport()->WorldRect().Center().x;
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (const engine::InfiniteScrollList::Item& item : scrollList->VisibleItems()) {
        const float centre =
            item.node->GetComponent<engine::RectTransform>()->WorldRect().Center().x;
        const float distance = std::abs(centre - middle);
        // The strict comparison keeps the item listed first when two are equally far from the
        // middle.
        if (distance < best) {
            best = distance;
            nearest = item.index;
        }
    }
    return nearest;
}

// Null when the slot is not among the visible items, which covers the index -1 from an empty
// strip.
FlyingChestSlotControl* FlyingChestWindow::VisibleSlot(int index) const {
    for (const engine::InfiniteScrollList::Item& item : scrollList->VisibleItems())
        if (item.index == index) return item.node->GetComponent<FlyingChestSlotControl>();
    return nullptr;
}

void FlyingChestWindow::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // The old subscription goes before the null check, so a removed or replaced localizator no
    // longer raises the event here.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] { LanguageChanged.Raise(); });
}

}  // namespace game
