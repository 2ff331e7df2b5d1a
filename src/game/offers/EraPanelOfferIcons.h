#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/screens/IEraPanelOfferIcons.h"

namespace game {

class IGuiController;
class IOffer;
class IOfferIconController;
class IOffersController;
class ITimeProvider;
class UnitsData;

// The era panel's offer icons: the starter kit icon on the left and, for the planet on screen,
// the multiply bonus icon on the right (first in its column, above the VIP button). Each icon
// is made from its offer's icon template and goes when the offer leaves the running offers or
// the panel lets its planet go. A multiply bonus belongs to the planet it started on, so only
// that planet's panel shows it, with that planet's creature.
class EraPanelOfferIcons final : public IEraPanelOfferIcons {
public:
    EraPanelOfferIcons(IOffersController& offersController, IGuiController& guiController,
                       const UnitsData& unitsData, const ITimeProvider& timeProvider);
    ~EraPanelOfferIcons() override;

    void ShowOfferIcons(Window& panel, engine::Node& leftParent, engine::Node& rightParent,
                        const PlanetController& planet) override;
    void HideOfferIcons() override;
    bool HasMultiplyOffer(const std::string& planetId) const override;

private:
    void AddIcon(IOffer& offer);
    void RemoveIcon(const IOffer& offer);
    bool IsMultiply(const IOffer& offer) const;

    IOffersController& offersController;
    IGuiController& guiController;
    const UnitsData& unitsData;
    const ITimeProvider& timeProvider;
    Window* panel = nullptr;
    engine::Node* leftParent = nullptr;
    engine::Node* rightParent = nullptr;
    const PlanetController* planet = nullptr;
    std::vector<std::unique_ptr<IOfferIconController>> icons;
    engine::Subscription offerAdded;
    engine::Subscription offerRemoved;
};

}  // namespace game
