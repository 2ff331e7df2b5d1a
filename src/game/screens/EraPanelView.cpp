/*
 * Turns presses on the panel's buttons into the view's own events and hands out pooled era
 * buttons, whose order in their container decides where a flying picture lands. Properties have to
 * be bound before Awake, which wires the clicks and builds the pool. AddEraButton and
 * RemoveEraButton work only after that. EraButtonPosition depends on the order AddEraButton
 * produces, so the two must change together.
 */
#include "game/screens/EraPanelView.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/BoosterTimerControl.h"
#include "game/screens/EggTimerControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/FlyingPicturePanel.h"
#include "game/screens/NotificationButton.h"
#include "game/tutorial/TutorialPanel.h"

namespace game {

// Defined here rather than in the header, where EraButtonControl is only forward declared and the
// pool that holds it could not be destroyed.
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
    // The inner lambda keeps a reference to an event of this view, not a copy. The subscriptions
    // are declared after the events, so they are destroyed first.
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

EraButtonControl& EraPanelView::AddEraButton() {
    EraButtonControl& button = eraButtonPool->PopItem(eraButtonsParent);
    // A reused button may still carry the position of its last use.
    button.GetNode().SetLocalPosition({});
    // Index 1 leaves the container's first child in place and pushes earlier buttons down: adding
    // eras 0, 1, 2 gives the order first child, 2, 1, 0.
    button.GetNode().SetSiblingIndex(1);
    return button;
}

void EraPanelView::RemoveEraButton(EraButtonControl& button) { eraButtonPool->PushItem(button); }

engine::Vector3 EraPanelView::EraButtonPosition(int eraIndex, int count) const {
    // Inverts that order: of 3 buttons, era 2 is child 1 and era 0 is child 3. An index outside
    // the children falls back to the container's own position.
    const int child = count - eraIndex;
    if (child < 0 || child >= static_cast<int>(eraButtonsParent->ChildCount()))
        return eraButtonsParent->Position();
    return eraButtonsParent->Child(static_cast<std::size_t>(child)).Position();
}

void EraPanelView::PlayUnitAnimation(const engine::Sprite* picture, engine::Vector3 start,
                                     engine::Vector3 target) {
    // No callback is passed, so nothing further runs on landing.
    flyingUnits->Play(picture, start, target, nullptr);
}

}  // namespace game
