#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class RectTransform;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game {

class CountdownControl;
class EggTimerControl;
class EraButtonControl;
class FlyingPicturePanel;
class NotificationButton;
class TutorialPanel;

// The overlay under the field: the egg timer, a button per era of the planet, and the
// buttons that unlock with the creature level (creatures shop, upgrades, boosters, map), the
// catalog, roulette, more-gold and VIP buttons with their badges, and the flight of a creature
// made in another era to that era's button. It raises its buttons' clicks and holds no game
// state.
class EraPanelView final : public Window {
public:
    static constexpr WindowKind Kind{.resourceName = "EraPanel", .onTop = false, .dialog = false};

    EraPanelView();
    ~EraPanelView() override;

    engine::Event<> CreaturesButtonClicked;
    engine::Event<> UpgradesButtonClicked;
    engine::Event<> BoostersButtonClicked;
    engine::Event<> CatalogButtonClicked;
    engine::Event<> MapButtonClicked;
    engine::Event<> RouletteButtonClicked;
    engine::Event<> MoreGoldButtonClicked;
    engine::Event<> VipButtonClicked;
    // The free part of the field changed (a side button or offer came or went, a new layout).
    engine::Event<> FreeFieldChanged;

    EggTimerControl& TimerControl() const { return *timerControl; }
    CountdownControl& CreaturesCountdownControl() const { return *creaturesBoosterTimer; }
    NotificationButton& CreaturesButton() const { return *creaturesButton; }
    NotificationButton& UpgradesButton() const { return *upgradesButton; }
    NotificationButton& BoostersButton() const { return *boostersButton; }
    NotificationButton& CatalogButton() const { return *catalogButton; }
    NotificationButton& MapButton() const { return *mapButton; }
    NotificationButton& RouletteButton() const { return *rouletteButton; }
    NotificationButton& MoreGoldButton() const { return *moreGoldButton; }
    NotificationButton& VipButton() const { return *vipButton; }
    // The free area above the panel, for the creatures' wandering.
    const engine::RectTransform& ConstraintAreaRect() const { return *constraintAreaRect; }
    // The part of the field nothing covers, in world units: the free area, its bottom raised
    // above the side columns (roulette, catalog, VIP, more gold and the offers) that are shown.
    engine::Rect FreeFieldWorldRect() const;
    // Where an egg or a box may land: the free field less half an egg on every side.
    engine::Rect LandingWorldRect() const;
    game::TutorialPanel& GetTutorialPanel() const { return *tutorialPanel; }
    // Where the offer icons go: the starter kit's on the left, the multiply bonus's at the top
    // of the right column (laid out by its group).
    engine::Node& LeftOffersParent() const { return *leftOffersParent; }
    engine::Node& RightOffersParent() const { return *rightOffersParent; }

    void SetSpinCount(int count);
    // The more-gold button offers doubling or, while doubling runs, quadrupling.
    void SetMoreGoldX4(bool isX4);
    void SetEraButtonsVisible(bool isVisible);
    // A button from the pool, as the second child of the era buttons' container, so the
    // newest era comes first.
    EraButtonControl& AddEraButton();
    void RemoveEraButton(EraButtonControl& button);
    // The world position of the button of era `eraIndex` among `count` buttons.
    engine::Vector3 EraButtonPosition(int eraIndex, int count) const;
    void PlayUnitAnimation(const engine::Sprite* picture, engine::Vector3 start,
                           engine::Vector3 target);

    // See the template: the buttons, "timerControl", "creaturesBoosterTimer", "spinCountText",
    // "moreGoldText", "eraButtonsGroup", "eraButtonsParent", "eraButtonTemplate",
    // "constraintAreaRect", "flyingUnits", "leftOffersParent", "rightOffersParent",
    // "tutorialPanel".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    EggTimerControl* timerControl = nullptr;
    CountdownControl* creaturesBoosterTimer = nullptr;
    NotificationButton* creaturesButton = nullptr;
    NotificationButton* upgradesButton = nullptr;
    NotificationButton* boostersButton = nullptr;
    NotificationButton* catalogButton = nullptr;
    NotificationButton* mapButton = nullptr;
    NotificationButton* rouletteButton = nullptr;
    NotificationButton* moreGoldButton = nullptr;
    NotificationButton* vipButton = nullptr;
    engine::Text* spinCountText = nullptr;
    engine::Text* moreGoldText = nullptr;
    engine::Node* eraButtonsGroup = nullptr;
    engine::Node* eraButtonsParent = nullptr;
    const engine::Template* eraButtonTemplate = nullptr;
    engine::RectTransform* constraintAreaRect = nullptr;
    engine::Node* leftOffersParent = nullptr;
    engine::Node* rightOffersParent = nullptr;
    FlyingPicturePanel* flyingUnits = nullptr;
    game::TutorialPanel* tutorialPanel = nullptr;
    std::unique_ptr<engine::SceneObjectPoolBase<EraButtonControl>> eraButtonPool;
    std::vector<engine::Subscription> subscriptions;
    engine::Rect shownFreeField;  // as last announced by FreeFieldChanged
};

}  // namespace game
