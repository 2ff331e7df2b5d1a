#include "game/ads/ChestPreviewWindowController.h"

#include <spdlog/spdlog.h>

#include "game/ads/ChestPreviewContent.h"
#include "game/ads/FlyingChestWindowModel.h"
#include "game/ads/IAdsController.h"
#include "game/gui/IGuiController.h"

namespace game {

ChestPreviewWindowController::ChestPreviewWindowController(Services services)
    : DialogWindowControllerBase(services.cancelStack), services(services) {}

void ChestPreviewWindowController::InternalConnectView(ChestPreviewWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const WindowServices& shared = view.Services();
    for (const RewardLook& look : ChestPreviewContent::Build(
             Model().PossibleRewards, services.currencyDatas, services.boostersData,
             *shared.localizator, *shared.currencyFormater))
        view.AddPossibleReward(look);
    openClicked = view.OpenButtonClicked.Subscribe([this] { Open(); });
}

void ChestPreviewWindowController::InternalDisconnectView(ChestPreviewWindow& view) {
    openClicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void ChestPreviewWindowController::Open() {
    FlyingChestWindowModel chest{Model().PossibleRewards, Model().Planet};
    Close();
    if (adsController == nullptr) {
        spdlog::warn("The chest opens after an advertisement, and advertisements are off");
        return;
    }
    IGuiController* gui = &services.guiController;
    adsController->ShowChestAds([gui, chest] { gui->ShowChestWindow(chest); }, nullptr);
}

}  // namespace game
