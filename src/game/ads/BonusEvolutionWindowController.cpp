/*
 * Runs one evolution offer from opening the window to the claimed reward. ShowBonusEvolution loads
 * the model before the window is requested, because InternalConnectView reads the sprites from it.
 * A click leads to Claim, whose two callbacks separate earning the reward from closing the window.
 */
#include "game/ads/BonusEvolutionWindowController.h"

#include <spdlog/spdlog.h>

#include "game/ads/IAdsController.h"
#include "game/data/UnitData.h"
#include "game/gui/IGuiController.h"
#include "game/world/UnitController.h"

namespace game {

BonusEvolutionWindowController::BonusEvolutionWindowController(CallbackStack& cancelStack,
                                                               IGuiController& guiController)
    : DialogWindowControllerBase(cancelStack), guiController(guiController) {}

void BonusEvolutionWindowController::ShowBonusEvolution(UnitController& unit,
                                                        const UnitData& nextUnitData) {
    if (HasView()) return;
    LoadModel({&unit, &nextUnitData});
    guiController.ShowBonusEvolutionWindow(*this);
}

void BonusEvolutionWindowController::InternalConnectView(BonusEvolutionWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.SetSprites(Model().Unit->Data().Sprite(), Model().NextUnitData->Sprite());
    view.SetClaimInteractable(true);
    claimClicked = view.ClaimButtonClicked.Subscribe([this, &view] { Claim(view); });
}

void BonusEvolutionWindowController::InternalDisconnectView(BonusEvolutionWindow& view) {
    claimClicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void BonusEvolutionWindowController::Claim(BonusEvolutionWindow& view) {
    // Checked before the button is disabled, so without advertisements the offer stays open and
    // clickable.
    if (adsController == nullptr) {
        spdlog::warn("The bonus evolution needs an advertisement, and advertisements are off");
        return;
    }
    view.SetClaimInteractable(false);  // one request per offer
    // The reward callback carries its own copy and does not read the model later, when the window
    // may be closed. The copy holds pointers, so the unit and its data must still exist then.
    const BonusEvolutionWindowModel offer = Model();
    adsController->ShowBonusEvolutionAds(
        [this, offer] { BonusEvolutionClaimed.Raise(*offer.Unit, *offer.NextUnitData); },
        [this] {
            // The player may have closed the window already while the video was on.
            if (HasView()) Close();
        });
}

}  // namespace game
