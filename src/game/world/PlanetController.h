#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/economy/IUnitPriceProvider.h"
#include "game/foundation/NotifyList.h"
#include "game/foundation/NotifyProperty.h"
#include "game/world/CombineCreaturesRewardController.h"
#include "game/world/EraController.h"
#include "game/world/IEggTimer.h"
#include "game/world/IPlanetUnitsReadOnly.h"
#include "game/world/PlanetControllerContext.h"

namespace game {

class EraData;
class ILevelScene;
class PlanetData;
class PlanetState;
class TutorialEggTimerController;

// One planet: its opened eras (one era controller each), the era on screen, its egg timer, and
// every merge decision (next creature, next era, a choice between branches, a full field). It
// opens eras, records new creatures, places bought and won creatures in boxes, offers the
// flying chest and the bonus evolution, and prices its creatures. Every change that must
// survive is saved before the operation returns.
class PlanetController final : public IUnitPriceProvider, public IPlanetUnitsReadOnly {
public:
    PlanetController(const PlanetData& data, PlanetState& state, PlanetControllerContext context);
    ~PlanetController() override;
    PlanetController(const PlanetController&) = delete;
    PlanetController& operator=(const PlanetController&) = delete;

    // Reading
    const PlanetData& Data() const { return data; }
    PlanetState& State() const { return state; }
    const INotifyPropertyReadOnly<const IEggTimerView*>& EggTimerView() const {
        return eggTimerView;
    }
    const INotifyPropertyReadOnly<EraController*>& CurrentEra() const { return currentEra; }
    const INotifyListReadOnly<EraController*>& EraControllers() const { return eraControllers; }
    const INotifyPropertyReadOnly<int>& MaxOpenedUnitIndex() const override {
        return maxOpenedUnitIndex;
    }
    const CombineCreaturesRewardController& CombineCreaturesReward() const {
        return combineCreaturesRewardController;
    }
    // The top panel connects its bar to it and answers its merge effects.
    CombineCreaturesRewardController& CombineCreaturesReward() {
        return combineCreaturesRewardController;
    }

    void UpdateProcess(float deltaTime);
    void ConnectLevelSceneView(ILevelScene& levelScene);
    void DisconnectView();
    bool IsConnected() const { return levelScene != nullptr; }
    void SwitchEra(EraController& eraController, int direction);

    // Eras and creatures by id and index
    EraController* GetEraController(const std::string& eraId) const;
    EraController* GetEraControllerContainsUnitData(const std::string& unitDataId) const;
    int GetEraControllerIndex(const EraController& eraController) const;  // -1 when not here
    EraController* GetNextEraController(const EraController& eraController) const;
    std::optional<std::string> GetUnitId(int globalUnitIndex) const override;
    int GetUnitIndex(const std::string& unitId) const;  // within its era, -1 when not opened
    // Position across the opened eras' creature lists; throws MissingKeyError when not opened.
    int GetGlobalUnitIndex(const std::string& unitId) const;
    int GetMaxOpenedUnitIndex() const;
    int GetPlanetUnitsCount() const;
    std::optional<std::string> GetNextUnitDataId(const std::string& unitId) const;

    // A creature in a box at a new spawn point, on the era that holds it; the caller saves.
    UnitController& AddUnit(const std::string& unitId);
    UnitController& AddUnit(int globalUnitIndex);
    // A won creature: placed in a box when its era's field has room, else kept waiting in the
    // saved planet (the player is told) and placed as soon as a place frees. The caller saves.
    void PlaceRewardedUnit(const std::string& unitId);

    // Egg timers
    void StartScheduleEggTimerController();
    void InitScheduleEggTimerController();
    void InitEggTimerController();

    // IUnitPriceProvider
    CurrencyValue GetUnitSoftPrice(const std::string& unitId) const override;
    CurrencyValue GetUnitHardPrice(const std::string& unitId) const override;
    CurrencyValue GetUnitMoneyIncome(const std::string& unitId) const override;
    CurrencyValue GetUnitTapMoneyIncome(const std::string& unitId) const override;

private:
    EraController& CreateEraController(const EraData& eraData, EraState& eraState);
    void SetEggTimer(std::unique_ptr<IEggTimer> timer);
    void UpdateSpawnInterval();
    void OnSpawnedEgg();
    void OnTryCombineUnits(EraController& era, const CombineUnitsEventArgs& args);
    void OnCombineUnits(EraController& era, CombineUnitsEventArgs& args);
    void OnTrySwitchEra(EraController& era, int direction);
    void StartCombineIfStillThere(EraController& era, UnitController& unitA, UnitController& unitB,
                                  const UnitData& kind);
    // The era the last creature of `era` merges into if it has to be opened; none when unknown.
    std::optional<std::string> EraToOpenAfter(const EraController& era) const;
    void AnnounceNewUnit(EraController& targetEra, const std::string& unitId, bool eraOpened);
    void TryShowFlyingChest();
    void StartFlyingChest();
    void OnFlyingChestClicked();
    void TryShowUnitBonusEvolution(UnitController& unit);
    void OnBonusEvolutionClaimed(UnitController& unit, const UnitData& nextUnitData);
    void ConnectEraView(EraController& era, IEraView& view);
    // Places the waiting creatures whose fields have room, in the order they were won.
    void LandWaitingBoxes();
    bool AdsEnabled() const;
    // The merge tutorial: its eggs, the egg and merge hints, and its end after the first merge.
    bool InMergeTutorial() const;
    void WatchTutorialEgg(EggController& egg);
    void OnTutorialEggCracked(EggController& egg);
    void ShowMergeTutorialHint();
    void EndMergeTutorial();
    int IndexOrThrow(const EraController& era, const UnitController& unit) const;
    // Where a position of the field stands in the world; none while no field is shown.
    std::optional<engine::Vector2> FieldPoint(RelativeScreenPosition position) const;

    const PlanetData& data;
    PlanetState& state;
    PlanetControllerContext context;
    EraControllerContext eraContext;

    std::vector<std::unique_ptr<EraController>> ownedEras;
    NotifyList<EraController*> eraControllers;
    NotifyProperty<EraController*> currentEra{nullptr};
    NotifyProperty<int> maxOpenedUnitIndex{0};
    bool roomForWaitingBoxes = true;  // a field may have room for a waiting creature
    std::unique_ptr<IEggTimer> eggTimer;
    std::unique_ptr<IEggTimer> replacedEggTimer;  // kept until the frame that replaced it ends
    NotifyProperty<const IEggTimerView*> eggTimerView{nullptr};
    std::unique_ptr<TutorialEggTimerController> tutorialEggTimer;
    CombineCreaturesRewardController combineCreaturesRewardController;
    ILevelScene* levelScene = nullptr;
    IEraView* currentEraView = nullptr;
    std::string selectedEraId;

    std::vector<engine::Subscription> eraSubscriptions;
    engine::Subscription spawnedEgg;
    engine::Subscription scheduleIsEmpty;
    engine::Subscription eggTimerLevelChanged;
    engine::Subscription birthrateChanged;
    engine::Subscription chestClicked;
    engine::Subscription bonusEvolutionClaimed;
    engine::Subscription rouletteShowed;
    engine::Subscription rouletteHidden;
    struct TutorialEggSubscriptions {
        engine::Subscription landed;
        engine::Subscription cracked;
    };
    std::unordered_map<const EggController*, TutorialEggSubscriptions> tutorialEggSubscriptions;
};

}  // namespace game
