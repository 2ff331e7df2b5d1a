#pragma once

#include "game/offers/OfferIconControl.h"
#include "game/offers/OfferIconControllerBase.h"
#include "game/offers/StarterKitOfferIconModel.h"

namespace game {

class IGuiController;

// The starter kit icon on the era panel: its count-down, and a tap reopens the offer.
class StarterKitOfferIconController final
    : public OfferIconControllerBase<StarterKitOfferIconModel, OfferIconControl> {
public:
    StarterKitOfferIconController(IGuiController& guiController, const ITimeProvider& timeProvider);

protected:
    void OnClicked() override;

private:
    IGuiController& guiController;
};

}  // namespace game
