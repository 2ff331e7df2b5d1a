/*
 * Binds the era panel's widgets, turns their clicks into the view's own events, and works out
 * which part of the field stays uncovered. Binding has to come before Awake, which dereferences
 * the bound pointers and makes the pool that era buttons are taken from and returned to. The order
 * in which era buttons are inserted is what later lets a position be found from an era index
 * alone. The free field is measured afresh on every call, and a late check each frame announces it
 * when it differs from the last one announced.
 */
#include "game/screens/EraPanelView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/CountdownControl.h"
#include "game/screens/EggTimerControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/FlyingPicturePanel.h"
#include "game/screens/NotificationButton.h"
#include "game/tutorial/TutorialPanel.h"

namespace game {

EraPanelView::EraPanelView() = default;
EraPanelView::~EraPanelView() = default;

void EraPanelView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("timerControl", timerControl);
    binder.Reference("creaturesBoosterTimer", creaturesBoosterTimer);
    binder.Reference("creaturesButton", creaturesButton);
    binder.Reference("upgradesButton", upgradesButton);
    binder.Reference("boostersButton", boostersButton);
    binder.Reference("catalogButton", catalogButton);
    binder.Reference("mapButton", mapButton);
    binder.Reference("rouletteButton", rouletteButton);
    binder.Reference("moreGoldButton", moreGoldButton);
    binder.Reference("vipButton", vipButton);
    binder.Reference("spinCountText", spinCountText);
    binder.Reference("moreGoldText", moreGoldText);
    binder.Reference("eraButtonsGroup", eraButtonsGroup);
    binder.Reference("eraButtonsParent", eraButtonsParent);
    binder.TemplateRef("eraButtonTemplate", eraButtonTemplate, true);
    binder.Reference("constraintAreaRect", constraintAreaRect);
    binder.Reference("leftOffersParent", leftOffersParent);
    binder.Reference("rightOffersParent", rightOffersParent);
    binder.Reference("flyingUnits", flyingUnits);
    binder.Reference("tutorialPanel", tutorialPanel);
}

void EraPanelView::Awake() {
    Window::Awake();
    // The event is captured by reference, which holds because both the events and the stored
    // subscriptions are members of this view.
    const auto forward = [this](NotificationButton* button, engine::Event<>& event) {
        subscriptions.push_back(button->Clicked.Subscribe([&event] { event.Raise(); }));
    };
    forward(creaturesButton, CreaturesButtonClicked);
    forward(upgradesButton, UpgradesButtonClicked);
    forward(boostersButton, BoostersButtonClicked);
    forward(catalogButton, CatalogButtonClicked);
    forward(mapButton, MapButtonClicked);
    forward(rouletteButton, RouletteButtonClicked);
    forward(moreGoldButton, MoreGoldButtonClicked);
    forward(vipButton, VipButtonClicked);
    eraButtonPool = std::make_unique<engine::SceneObjectPoolBase<EraButtonControl>>(
        *eraButtonTemplate, *eraButtonsParent, this);
}

void EraPanelView::SetSpinCount(int count) { spinCountText->SetText(std::to_string(count)); }

void EraPanelView::SetMoreGoldX4(bool isX4) { moreGoldText->SetText(isX4 ? "x4" : "x2"); }

void EraPanelView::SetEraButtonsVisible(bool isVisible) { eraButtonsGroup->SetActive(isVisible); }

// Inserting at index 1 leaves child 0 in place and pushes older era buttons one place down;
// EraButtonPosition relies on this order.
EraButtonControl& EraPanelView::AddEraButton() {
    EraButtonControl& button = eraButtonPool->PopItem(eraButtonsParent);
    button.GetNode().SetLocalPosition({});
    button.GetNode().SetSiblingIndex(1);
    return button;
}

void EraPanelView::RemoveEraButton(EraButtonControl& button) { eraButtonPool->PushItem(button); }

// Newest first means the index counts backwards: with 3 buttons, era 2 is child 1 and era 0 is
// child 3. An index outside the container's children gives the container's own position, so a
// flight still has a target.
engine::Vector3 EraPanelView::EraButtonPosition(int eraIndex, int count) const {
    const int child = count - eraIndex;
    if (child < 0 || child >= static_cast<int>(eraButtonsParent->ChildCount()))
        return eraButtonsParent->Position();
    return eraButtonsParent->Child(static_cast<std::size_t>(child)).Position();
}

void EraPanelView::PlayUnitAnimation(const engine::Sprite* picture, engine::Vector3 start,
                                     engine::Vector3 target) {
    flyingUnits->Play(picture, start, target, nullptr);
}

// The free field

namespace {
// Panel units kept between a side button and the free field, and half an egg's landing size.
constexpr float SideButtonGap = 8;
constexpr float HalfLandingSize = 40;
}  // namespace

// Raises the area's bottom to the highest top edge among the shown side buttons, plus the gap.
// With an area from y 0 to 900 at scale 1, a button topping out at 200 gives a bottom of 208; one
// at 700 would give 708, but the cap holds it at 600.
engine::Rect EraPanelView::FreeFieldWorldRect() const {
    const engine::Rect area = constraintAreaRect->WorldRect();
    const engine::Rect local = constraintAreaRect->LocalRect();
    // World units per panel unit, used to scale the gap; a zero width, as before layout, falls
    // back to 1 instead of dividing by zero.
    const float unit = local.width > 0 ? area.width / local.width : 1;
    float bottom = area.y;
    // The roulette button's parent stands for its whole column, so its sibling buttons count too.
    const engine::Node* columns[] = {rouletteButton->GetNode().Parent(), leftOffersParent,
                                     rightOffersParent};
    for (const engine::Node* column : columns) {
        if (column == nullptr || !column->ActiveInHierarchy()) continue;
        for (std::size_t i = 0; i < column->ChildCount(); ++i) {
            const engine::Node& button = column->Child(i);
            const auto* rect = button.GetComponent<engine::RectTransform>();
            if (!button.ActiveInHierarchy() || rect == nullptr) continue;
            const engine::Rect shown = rect->WorldRect();
            // A button wholly to the left or right of the area covers none of it, so it must not
            // raise the bottom.
            if (shown.XMax() <= area.x || shown.x >= area.XMax()) continue;
            bottom = std::max(bottom, shown.YMax() + SideButtonGap * unit);
        }
    }
    // However many buttons stand at the sides, a third of the area stays for the field.
    bottom = std::min(bottom, area.YMax() - area.height / 3);
    return engine::Rect::FromMinMax({area.x, bottom}, {area.XMax(), area.YMax()});
}

// The free field keeps the area's full width, so its width over the local width is again the world
// scale. At scale 1, a 600 by 400 field shrinks to 520 by 320.
engine::Rect EraPanelView::LandingWorldRect() const {
    const engine::Rect free = FreeFieldWorldRect();
    const engine::Rect local = constraintAreaRect->LocalRect();
    const float inset = HalfLandingSize * (local.width > 0 ? free.width / local.width : 1);
    // A field too small for both insets is returned whole, since shrinking it would leave a zero
    // or negative size.
    if (free.width <= 2 * inset || free.height <= 2 * inset) return free;
    return {free.x + inset, free.y + inset, free.width - 2 * inset, free.height - 2 * inset};
}

void EraPanelView::LateUpdate() {
    const engine::Rect free = FreeFieldWorldRect();
    if (free == shownFreeField) return;
    shownFreeField = free;
    FreeFieldChanged.Raise();
}

}  // namespace game
