/*
 * Fills the chest preview with the looks built from the model's rewards, keeps their texts in the
 * player's language and turns the open button into an advertisement request. Connecting adds the
 * controls first and then subscribes to the view; disconnecting drops both subscriptions before
 * the base lets go of the view. A language change rebuilds the looks but replaces only the texts,
 * so the controls stay where they are.
 */
#include "game/ads/ChestPreviewWindowController.h"

#include <spdlog/spdlog.h>

#include "game/ads/ChestPreviewContent.h"
#include "game/ads/FlyingChestWindowModel.h"
#include "game/ads/IAdsController.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/gui/IGuiController.h"
#include "game/world/PlanetController.h"

namespace game {

ChestPreviewWindowController::ChestPreviewWindowController(Services services)
    : DialogWindowControllerBase(services.cancelStack), services(services) {}

void ChestPreviewWindowController::InternalConnectView(ChestPreviewWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    for (const RewardLook& look : Looks(view)) view.AddPossibleReward(look);
    openClicked = view.OpenButtonClicked.Subscribe([this] { Open(); });
    languageChanged = view.LanguageChanged.Subscribe([this, &view] { ShowTexts(view); });
}

void ChestPreviewWindowController::InternalDisconnectView(ChestPreviewWindow& view) {
    openClicked.Reset();
    languageChanged.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

std::vector<RewardLook> ChestPreviewWindowController::Looks(const ChestPreviewWindow& view) const {
    const WindowServices& shared = view.Services();
    return ChestPreviewContent::Build(Model().PossibleRewards, services.currencyDatas,
                                      services.boostersData, services.looks, *Model().Planet,
                                      *shared.localizator, *shared.currencyFormater);
}

void ChestPreviewWindowController::ShowTexts(ChestPreviewWindow& view) const {
    const std::vector<RewardLook> looks = Looks(view);
    // Joining top and bottom row gives back the order in which the looks were added: with five
    // looks, controls 0 to 2 come from the top row and 3 and 4 from the bottom one. Texts are
    // matched by position alone, so Looks must keep yielding the same order for the same model.
    std::vector<PossibleRewardControl*> controls = view.TopRow();
    controls.insert(controls.end(), view.BottomRow().begin(), view.BottomRow().end());
    for (std::size_t i = 0; i < controls.size() && i < looks.size(); ++i)
        controls[i]->SetText(looks[i].text);
}

void ChestPreviewWindowController::Open() {
    // Copied out before Close, so nothing below reads the model of a window that is already
    // closed.
    FlyingChestWindowModel chest{Model().PossibleRewards, Model().Planet};
    Close();
    if (adsController == nullptr) {
        spdlog::warn("The chest opens after an advertisement, and advertisements are off");
        return;
    }
    // The callback holds the facade pointer and its own copy of the chest instead of this
    // controller, as the preview is closed by the time the video ends. The planet is copied as a
    // bare pointer and has to outlive that wait.
    IGuiController* gui = &services.guiController;
    adsController->ShowChestAds([gui, chest] { gui->ShowChestWindow(chest); }, nullptr);
}

}  // namespace game
