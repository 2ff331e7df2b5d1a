#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/WindowControllerValueBase.h"
#include "game/screens/EraPanelModel.h"
#include "game/screens/EraPanelView.h"
#include "game/world/IEraPanelLink.h"
#include "game/world/IFieldFullHint.h"
#include "game/world/ITutorialHints.h"

namespace engine {
class RectTransform;
}

namespace game {

class BoosterController;
class Database;
class EraButtonControl;
class EraController;
class ICurrencyController;
class IEraPanelOfferIcons;
class IInterstitionOffer;
class IScreensTutorial;
class IVipController;
class UniverseController;
struct ScreenWindowSlots;

// Drives the era panel for the selected planet: one button per opened era (the current one
// highlighted, a full field flagged), the egg countdown, the booster timers, and the buttons
// that appear as the planet's highest creature level rises, with their badges. The windows
// its buttons open come through the screen window slots.
class EraPanelController final : public WindowControllerValueBase<EraPanelModel, EraPanelView>,
                                 public IEraPanelLink,
                                 public ITutorialHints,
                                 public IFieldFullHint {
public:
    // Made before the world, which talks to it from its first planet on.
    EraPanelController(const Database& database, ICurrencyController& currencyController,
                       ScreenWindowSlots& windowSlots);
    ~EraPanelController() override;

    // The world, its boosters and the VIP subscription, once made; before the view connects.
    // `interstitions` (may be null) may show an advertisement after an era switch.
    void AttachUniverse(UniverseController& universe, const IVipController& vipController,
                        IInterstitionOffer* interstitions);
    // The offer icons the panel shows for its planet (none: no icons); before the view connects.
    void AttachOfferIcons(IEraPanelOfferIcons& icons);
    // The missions manager's flag that the running mission has ended, handed to every model
    // ShowPlanet loads (none: the map button never carries the badge).
    void AttachMissionEnded(const INotifyPropertyReadOnly<bool>* missionEnded) {
        this->missionEnded = missionEnded;
    }
    // The free area above the panel, for the creatures' wandering; none without a view.
    const engine::RectTransform* ConstraintAreaRect() const;
    // Told with the view whenever the free part of the field changes while it is connected.
    void AttachFreeFieldListener(std::function<void(const EraPanelView&)> listener) {
        freeFieldListener = std::move(listener);
    }
    // Tells the listener the free field now (the view must be connected).
    void AnnounceFreeField() const;

    // Unloads the previous planet, then loads this one (the view must be connected).
    void ShowPlanet(PlanetController& planet);

    // IEraPanelLink: the creature's picture flies from where it was made to its era's button.
    void PlayUnitAnimation(const std::string& unitDataId, std::optional<engine::Vector2> from,
                           int eraIndex) override;

    // ITutorialHints: the tutorial panel's pointer over the field. Kept while the view is away
    // and shown again when it connects.
    void StartEggTutorial(WorldTarget target) override;
    void StopEggTutorial() override;
    void StartMergeTutorial(WorldTarget from, WorldTarget to,
                            const std::string& unitDataId) override;
    void StopMergeTutorial() override;
    // IFieldFullHint: the same pointer at an era's button or the creatures button, letting
    // every touch through.
    void ShowEraWithRoom(const EraController& era) override;
    void ShowShop() override;
    void HideFieldFull() override;
    // The tutorial branches whose steps the panel points out; none: nothing is taught.
    void SetTutorial(IScreensTutorial* screensTutorial) { tutorial = screensTutorial; }
    // Asked every frame by the tutorial panel: true while a dialog covers the screen.
    void SetScreenBusy(std::function<bool()> isBusy) { screenBusy = std::move(isBusy); }

protected:
    void InternalConnectView(EraPanelView& view) override;
    void InternalDisconnectView(EraPanelView& view) override;
    void InternalLoadModel(const EraPanelModel& model) override;
    void InternalUnloadModel(const EraPanelModel& model) override;

private:
    // An era's button and the sign it keeps while the era's field is full.
    struct EraControllerButtonPair {
        EraController* Controller;
        EraButtonControl* Button;
        engine::Subscription canSpawn;
        engine::Subscription clicked;
    };

    void AddEraButton(EraPanelView& view, EraController& era);
    void SelectEraButton(const EraController* era);
    void OnEraAdded(int index, EraController* era);
    void OnEraButtonClicked(EraButtonControl& button);
    void OnMaxOpenedUnitIndexChanged(int index);
    void RefreshLevelButtons(EraPanelView& view, const PlanetController& planet,
                             int maxOpenedUnitIndex);
    void RefreshMoreGoldButton();
    void RefreshMoreGoldButton(EraPanelView& view, int level);
    void RefreshRouletteButton();
    void RefreshVipButton();
    void OnMoreGoldClicked();
    // The loaded planet, set first thing while its model loads (the stored model is only
    // replaced once the load hook has run).
    PlanetController* Planet() const { return planetController; }
    void ShowFieldHint(EraPanelView& view);
    // The pointer at a button (or at a creature to tap for coins) for the branch at its step.
    void RefreshButtonHint();

    const Database& database;
    ICurrencyController& currencyController;
    const IVipController* vipController = nullptr;
    ScreenWindowSlots& windowSlots;
    UniverseController* universeController = nullptr;
    IInterstitionOffer* interstitionOffer = nullptr;
    IEraPanelOfferIcons* offerIcons = nullptr;
    const INotifyPropertyReadOnly<bool>* missionEnded = nullptr;
    std::function<void(const EraPanelView&)> freeFieldListener;
    PlanetController* planetController = nullptr;
    engine::Subscription multiplyIconsChanged;
    BoosterController* moneyIncomeX2Booster = nullptr;
    BoosterController* moneyIncomeX4Booster = nullptr;
    BoosterController* eggTimerBooster = nullptr;
    BoosterController* creaturesSaleBooster = nullptr;
    std::vector<std::unique_ptr<EraControllerButtonPair>> eraControllerButtonPairs;
    std::vector<engine::Subscription> viewSubscriptions;
    std::vector<engine::Subscription> modelSubscriptions;

    // The field's tutorial hint asked by the world: an egg to touch or a merge to make.
    struct FieldHint {
        WorldTarget from;
        WorldTarget to;  // none for the egg
        std::string unitDataId;
    };
    std::optional<FieldHint> fieldHint;
    // What the pointer shows while no field hint is asked for.
    enum class ButtonHint { None, TapCreature, Creatures, Roulette, Map };
    ButtonHint buttonHint = ButtonHint::None;
    bool fieldFullHintShown = false;
    IScreensTutorial* tutorial = nullptr;
    std::function<bool()> screenBusy;
};

}  // namespace game
