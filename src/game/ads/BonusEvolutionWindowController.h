#pragma once

#include "engine/core/Subscription.h"
#include "game/ads/BonusEvolutionWindow.h"
#include "game/ads/BonusEvolutionWindowModel.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/world/IBonusEvolutionWindow.h"

namespace game {

class CallbackStack;
class IAdsController;
class IGuiController;

// The bonus evolution offer's controller and the world's way to open it. The claim button asks
// for the "bonus_evolution" advertisement: a video watched to its reward raises
// BonusEvolutionClaimed (the planet evolves the creature and saves), and the window closes when
// the video closes, watched or not. The back key and the close button turn the offer down.
class BonusEvolutionWindowController final
    : public DialogWindowControllerBase<BonusEvolutionWindowModel, BonusEvolutionWindow>,
      public IBonusEvolutionWindow {
public:
    BonusEvolutionWindowController(CallbackStack& cancelStack, IGuiController& guiController);

    // Where the claim button asks for its video; none: the button only logs a warning.
    void SetAdsController(IAdsController* controller) { adsController = controller; }

    // Nothing while an offer is open already.
    void ShowBonusEvolution(UnitController& unit, const UnitData& nextUnitData) override;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(BonusEvolutionWindow& view) override;
    void InternalDisconnectView(BonusEvolutionWindow& view) override;

private:
    void Claim(BonusEvolutionWindow& view);

    IGuiController& guiController;
    IAdsController* adsController = nullptr;
    engine::Subscription claimClicked;
};

}  // namespace game
