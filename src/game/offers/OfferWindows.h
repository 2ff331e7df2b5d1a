#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "game/offers/IOfferWindows.h"

namespace platform {
struct StoreProduct;
}

namespace game {

class AdvertisementsSwitch;
class CallbackStack;
class CurrencyDatas;
class GuiController;
class ICurrencyController;
class IGameStatesSaver;
class IOffersController;
class IPurchaseInitiater;
class ITimeProvider;
class MultiplyBonusOfferWindowController;
class SpinMasterOfferWindowController;
class StarterKitOfferWindowController;
class UniverseController;
class UnitsData;

// Owns the controllers of the three offer dialogs for the whole run and opens them. A dialog
// already open for the same offer stays as it is; one open for another offer is replaced.
// A purchase of an offer's product that no dialog waits for (the store hands over one left
// unfinished when the game closed) is granted here, by its kind's controller, so nothing
// paid for is lost.
class OfferWindows final : public IOfferWindows {
public:
    struct Services {
        GuiController& guiController;
        CallbackStack& cancelStack;
        const ITimeProvider& timeProvider;
        IPurchaseInitiater& purchaseInitiater;
        IOffersController& offersController;
        CurrencyDatas& currencyDatas;
        ICurrencyController& currencyController;
        IGameStatesSaver& gameStatesSaver;
        AdvertisementsSwitch& advertisementsSwitch;
        const UnitsData& unitsData;
        UniverseController& universe;
    };

    explicit OfferWindows(Services services);
    ~OfferWindows() override;

    void ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) override;
    void ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) override;
    void ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) override;

    SpinMasterOfferWindowController& SpinMaster() const { return *spinMaster; }
    StarterKitOfferWindowController& StarterKit() const { return *starterKit; }
    MultiplyBonusOfferWindowController& MultiplyBonus() const { return *multiplyBonus; }

private:
    void GrantUnclaimedPurchase(const platform::StoreProduct& product);
    template <typename TController>
    bool TryGrantUnclaimed(TController& controller, const platform::StoreProduct& product);

    GuiController& guiController;
    IOffersController& offersController;
    engine::Subscription purchaseCompleted;
    std::unique_ptr<SpinMasterOfferWindowController> spinMaster;
    std::unique_ptr<StarterKitOfferWindowController> starterKit;
    std::unique_ptr<MultiplyBonusOfferWindowController> multiplyBonus;
};

}  // namespace game
