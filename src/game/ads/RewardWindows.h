#pragma once

#include <memory>
#include <vector>

#include "game/ads/IInterstitionRewardWindow.h"
#include "game/ads/IRewardWindows.h"
#include "game/world/IChestWindow.h"

namespace game {

class AudioManager;
class BonusEvolutionWindowController;
class BoostersData;
class CallbackStack;
class ChestPreviewWindowController;
class FlyingChestWindowController;
class GuiController;
class IAdsController;
class ICurrencyController;
class ICurrencyDatasReadOnly;
class IRewardApplier;
class InterstitionRewardWindowController;
class PossibleRewardLooks;
class PossibleRewardToRewardConverter;
class Random;
class UnitsData;

// Owns the windows that hand out rewards for advertisements and opens them: the flying chest's
// preview and the chest itself, the interstitial's gift and the bonus evolution offer. The
// world opens the preview and the offer through it, the interstitials the gift. The chest and
// the gift open once the world is connected (they credit their rewards to it).
class RewardWindows final : public IChestWindow,
                            public IInterstitionRewardWindow,
                            public IRewardWindows {
public:
    struct Services {
        GuiController& guiController;
        CallbackStack& cancelStack;
        const ICurrencyDatasReadOnly& currencyDatas;
        const BoostersData& boostersData;
        const UnitsData& unitsData;
        ICurrencyController& currencyController;
        Random& random;
        AudioManager* audioManager = nullptr;  // none: the chest spins silently
    };

    explicit RewardWindows(Services services);
    ~RewardWindows() override;

    // Where rewards are credited; the chest and the interstitial's gift open from then on.
    void ConnectWorld(IRewardApplier& rewardApplier);
    // Where the chest preview and the bonus evolution ask for their videos.
    void SetAdsController(IAdsController* adsController);

    // The world's bonus evolution window.
    BonusEvolutionWindowController& BonusEvolution() const { return *bonusEvolution; }
    ChestPreviewWindowController& ChestPreview() const { return *chestPreview; }
    FlyingChestWindowController* Chest() const { return chest.get(); }
    InterstitionRewardWindowController* InterstitionReward() const {
        return interstitionReward.get();
    }

    // IChestWindow
    void ShowChestPreviewWindow(std::vector<PossibleRewardChance> possibleRewards,
                                PlanetController& planet) override;
    // IInterstitionRewardWindow
    void ShowInterstitionRewardWindow(PlanetController& planet,
                                      std::vector<PossibleRewardChance> possibleRewards) override;
    // IRewardWindows: each does nothing while its window is open already.
    void OpenChestPreviewWindow(ChestPreviewWindowModel model) override;
    void OpenChestWindow(FlyingChestWindowModel model) override;
    void OpenInterstitionRewardWindow(InterstitionRewardWindowModel model) override;

private:
    Services services;
    std::unique_ptr<PossibleRewardToRewardConverter> converter;
    std::unique_ptr<PossibleRewardLooks> looks;
    std::unique_ptr<ChestPreviewWindowController> chestPreview;
    std::unique_ptr<BonusEvolutionWindowController> bonusEvolution;
    std::unique_ptr<FlyingChestWindowController> chest;
    std::unique_ptr<InterstitionRewardWindowController> interstitionReward;
};

}  // namespace game
