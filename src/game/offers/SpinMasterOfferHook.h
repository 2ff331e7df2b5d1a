#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "game/roulette/ISpinMasterOfferHook.h"

namespace game {

class IGameStatesSaver;
class IGuiController;
class IOffer;
class IOffersController;
class ITimeProvider;
class RouletteOfferIconController;

// The spin master offer's side of the roulette: it starts the offer the first time a spin
// leaves the player without spins, opens its window and saves; and while the roulette window is
// open it shows the icon of the running offer there (made from the offer's icon template).
class SpinMasterOfferHook final : public ISpinMasterOfferHook {
public:
    SpinMasterOfferHook(IOffersController& offersController, IGuiController& guiController,
                        IGameStatesSaver& gameStatesSaver, const ITimeProvider& timeProvider);
    ~SpinMasterOfferHook() override;

    bool TryStartSpinMasterOffer() override;
    void ConnectOfferIcon(Window& window, engine::Node& parent) override;
    void DisconnectOfferIcon() override;

private:
    bool IsSpinMaster(const IOffer* offer) const;
    void CreateIcon(IOffer& offer);
    void RemoveIcon();

    IOffersController& offersController;
    IGuiController& guiController;
    IGameStatesSaver& gameStatesSaver;
    const ITimeProvider& timeProvider;
    Window* window = nullptr;
    engine::Node* parent = nullptr;
    std::unique_ptr<RouletteOfferIconController> iconController;
    engine::Subscription offerAdded;
    engine::Subscription offerRemoved;
};

}  // namespace game
