#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/foundation/TimeSpan.h"
#include "game/world/IEraAvailability.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/IRewardApplier.h"
#include "game/world/IUniverseEventsProvider.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseControllerContext.h"

namespace game {

class ILevelScene;
class PlanetState;

// The game world: one planet controller per planet the player has, the four boosters, the
// planet on screen, buying and switching planets, rewards, the piggy bank for time away, and
// the follow-ups of every new creature. Every change that must survive is saved before the
// operation returns. Runs with or without a level scene.
class UniverseController final : public IEraAvailability,
                                 public IBoosterControllersProvider,
                                 public IRewardApplier,
                                 public IUniverseEventsProvider,
                                 public IPlanetProvider {
public:
    explicit UniverseController(UniverseControllerContext context);
    ~UniverseController() override;
    UniverseController(const UniverseController&) = delete;
    UniverseController& operator=(const UniverseController&) = delete;

    // Every planet's egg timer and current era, then the boosters.
    void UpdateProcess(float deltaTime);
    void ConnectLevelSceneView(ILevelScene& levelScene);
    // Offers what the selected planet earned during `offlineTimeSpan` away, if anything.
    void TryShowPiggyBank(TimeSpan offlineTimeSpan);
    // The piggy bank amount for `offlineTimeSpan` away on the selected planet.
    BigInteger GetOfflineAmount(TimeSpan offlineTimeSpan) const;

    // Planets
    const std::string& SelectedPlanetId() const;
    // Pays the price (the caller checked it can be paid), adds the planet and saves.
    void BuyPlanet(const std::string& planetDataId);
    void SwitchPlanet(const std::string& planetId);
    PlanetController* GetPlanetController(const std::string& planetDataId) const;
    int GetPlanetIndex(const std::string& planetDataId) const;  // -1 when not authored
    const std::vector<std::unique_ptr<PlanetController>>& Planets() const { return planets; }
    bool IsUnitOpened(const std::string& unitDataId) const;
    bool IsEraStateExist(const std::string& eraDataId) const;

    // IPlanetProvider
    PlanetController& CurrentPlanet() const override { return *selectedPlanet; }
    PlanetController* LastPlanet() const override;
    PlanetController* TryGetPlanetController(int planetIndex) const override;
    // IBoosterControllersProvider
    BoosterController& GetBoosterController(BoosterTypes type) const override;
    // IRewardApplier
    void ApplyReward(const RewardBase& reward) override;
    void ApplyReward(const RewardBase& reward, PlanetController& planet) override;
    // IEraAvailability
    bool IsEraAvailableForSelection(const std::string& eraId) const override;

private:
    PlanetController& AddPlanetController(PlanetState& planetState);
    void SelectPlanet(PlanetController& planet);
    void OnNewUnitOpened(PlanetController& planet, int unitIndex);
    // The last creature of an era with no era after it: the planet is complete.
    bool IsFinalCreature(const PlanetController& planet, int unitIndex) const;
    bool IsEraAvailable(const std::string& eraId, std::size_t depth) const;

    UniverseControllerContext context;
    PlanetControllerContext planetContext;
    std::array<std::unique_ptr<BoosterController>, 4> boosters;
    std::vector<std::unique_ptr<PlanetController>> planets;
    PlanetController* selectedPlanet = nullptr;
    ILevelScene* levelScene = nullptr;
    std::vector<engine::Subscription> planetSubscriptions;
};

}  // namespace game
