#pragma once

#include "game/offers/OfferIconControl.h"
#include "game/offers/OfferIconControllerBase.h"
#include "game/offers/RouletteOfferIconModel.h"

namespace game {

class IGuiController;

// The spin master icon in the roulette window: its count-down, and a tap reopens the offer.
class RouletteOfferIconController final
    : public OfferIconControllerBase<RouletteOfferIconModel, OfferIconControl> {
public:
    RouletteOfferIconController(IGuiController& guiController, const ITimeProvider& timeProvider);

protected:
    void OnClicked() override;

private:
    IGuiController& guiController;
};

}  // namespace game
