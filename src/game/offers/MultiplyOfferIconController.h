#pragma once

#include "game/offers/MultiplyOfferIconControl.h"
#include "game/offers/MultiplyOfferIconModel.h"
#include "game/offers/OfferIconControllerBase.h"

namespace game {

class IGuiController;
class UnitsData;

// The multiply bonus icon on the era panel: the offered creature with its count, the
// count-down, and a tap reopens the offer.
class MultiplyOfferIconController final
    : public OfferIconControllerBase<MultiplyOfferIconModel, MultiplyOfferIconControl> {
public:
    MultiplyOfferIconController(IGuiController& guiController, const UnitsData& unitsData,
                                const ITimeProvider& timeProvider);

protected:
    void InternalConnectView(MultiplyOfferIconControl& view) override;
    void OnClicked() override;

private:
    IGuiController& guiController;
    const UnitsData& unitsData;
};

}  // namespace game
