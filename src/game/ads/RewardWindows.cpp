/*
 * Builds the reward windows' controllers and opens their windows in two stages. The preview and
 * the bonus evolution controllers exist from construction; the chest and the gift controllers are
 * made in ConnectWorld, because they need the reward applier. The Show methods pack their
 * arguments into a model and hand it to the GUI controller, while the Open methods load a model
 * into a controller and open its view. The converter and the looks are made once here and shared
 * by reference, so they must live as long as the controllers.
 */
#include "game/ads/RewardWindows.h"

#include <spdlog/spdlog.h>

#include "game/ads/BonusEvolutionWindowController.h"
#include "game/ads/ChestPreviewWindowController.h"
#include "game/ads/FlyingChestWindowController.h"
#include "game/ads/InterstitionRewardWindowController.h"
#include "game/ads/PossibleRewardLooks.h"
#include "game/gui/GuiController.h"
#include "game/world/PossibleRewardToRewardConverter.h"

namespace game {

// Members are built in the order the class declares them, not in the order of this list. The looks
// must stay declared before chestPreview, which dereferences them while it is being built; the
// same order makes them outlive the controllers at destruction.
RewardWindows::RewardWindows(Services services)
    : services(services),
      converter(std::make_unique<PossibleRewardToRewardConverter>(services.currencyController)),
      looks(std::make_unique<PossibleRewardLooks>(PossibleRewardLooks::Services{
          .currencyDatas = services.currencyDatas,
          .boostersData = services.boostersData,
          .unitsData = services.unitsData,
          .currencyController = services.currencyController,
      })),
      chestPreview(
          std::make_unique<ChestPreviewWindowController>(ChestPreviewWindowController::Services{
              .cancelStack = services.cancelStack,
              .guiController = services.guiController,
              .currencyDatas = services.currencyDatas,
              .boostersData = services.boostersData,
              .looks = *looks,
          })),
      bonusEvolution(std::make_unique<BonusEvolutionWindowController>(services.cancelStack,
                                                                      services.guiController)) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs the
// complete type to delete it.
RewardWindows::~RewardWindows() = default;

// The applier is held by reference, so it must outlive both controllers. A second call would
// replace them with new ones and destroy the old.
void RewardWindows::ConnectWorld(IRewardApplier& rewardApplier) {
    chest = std::make_unique<FlyingChestWindowController>(FlyingChestWindowController::Services{
        .cancelStack = services.cancelStack,
        .rewardApplier = rewardApplier,
        .converter = *converter,
        .looks = *looks,
        .random = services.random,
        .audioManager = services.audioManager,
    });
    interstitionReward = std::make_unique<InterstitionRewardWindowController>(
        InterstitionRewardWindowController::Services{
            .cancelStack = services.cancelStack,
            .rewardApplier = rewardApplier,
            .currencyController = services.currencyController,
            .converter = *converter,
            .looks = *looks,
            .random = services.random,
        });
}

void RewardWindows::SetAdsController(IAdsController* adsController) {
    chestPreview->SetAdsController(adsController);
    bonusEvolution->SetAdsController(adsController);
}

void RewardWindows::ShowChestPreviewWindow(std::vector<PossibleRewardChance> possibleRewards,
                                           PlanetController& planet) {
    // The model keeps only the planet's address, so the planet must outlive the window's use of
    // it.
    services.guiController.ShowChestPreviewWindow({std::move(possibleRewards), &planet});
}

void RewardWindows::ShowInterstitionRewardWindow(
    PlanetController& planet, std::vector<PossibleRewardChance> possibleRewards) {
    services.guiController.ShowInterstitionRewardWindow({&planet, std::move(possibleRewards)});
}

void RewardWindows::OpenChestPreviewWindow(ChestPreviewWindowModel model) {
    // The test comes before LoadModel so that a model arriving while the window is open is dropped
    // and doesn't replace the one on screen.
    if (chestPreview->HasView()) return;
    chestPreview->LoadModel(std::move(model));
    services.guiController.Open<ChestPreviewWindow>(*chestPreview);
}

void RewardWindows::OpenChestWindow(FlyingChestWindowModel model) {
    if (chest == nullptr) {
        spdlog::warn("The flying chest opens once the world is running");
        return;
    }
    if (chest->HasView()) return;
    chest->LoadModel(std::move(model));
    services.guiController.Open<FlyingChestWindow>(*chest);
}

void RewardWindows::OpenInterstitionRewardWindow(InterstitionRewardWindowModel model) {
    if (interstitionReward == nullptr) {
        spdlog::warn("The interstitial's reward opens once the world is running");
        return;
    }
    if (interstitionReward->HasView()) return;
    // The model is loaded before the view opens, so the controller already has its data when the
    // view is connected.
    interstitionReward->LoadModel(std::move(model));
    services.guiController.Open<InterstitionRewardWindow>(*interstitionReward);
}

}  // namespace game
