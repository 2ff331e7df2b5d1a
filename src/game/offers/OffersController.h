#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/IUpdatable.h"
#include "game/foundation/NotifyList.h"
#include "game/offers/IOffersController.h"
#include "game/offers/OfferController.h"

namespace game {

class IOfferStatesProvider;
class IOffersDataReadOnly;
class IPurchaseInitiater;
class IPurchaseProductsProvider;
class ITimeProvider;
class OfferDataBase;
class OfferState;
class Random;

// Keeps the running timed offers and their saved states. An offer runs from its start until it
// is bought or its time is up (checked every frame); its saved state stays for good, which is
// what makes every offer a one-time deal. At start-up the saved states are reconciled with the
// store's receipts of the one-time products, so a purchase made on another install counts and a
// refunded one does not.
class OffersController final : public IOffersController, public IUpdatable {
public:
    OffersController(const IOffersDataReadOnly& offersData,
                     IOfferStatesProvider& offerStatesProvider, const ITimeProvider& timeProvider,
                     const IPurchaseProductsProvider& purchaseProductsProvider,
                     const IPurchaseInitiater& purchaseInitiater, Random& random);
    ~OffersController() override;

    // Reconciles with the store (when it is ready), then runs every saved offer that is neither
    // bought nor over.
    void Initialize();
    // Removes the offers whose time is up.
    void UpdateProcess() override;
    // The first saved state of the offer data, or none.
    OfferState* TryGetOfferState(const Guid& dataId) const;

    const SpinMasterOfferData& GetSpinMasterOfferData() const override;
    const StarterKitOfferData& GetStarterKitOfferData() const override;
    const MultiplyBonusOfferData& GetMultiplyBonusOfferData() const override;
    const INotifyListReadOnly<IOffer*>& Offers() const override { return offers; }

    IOffer& StartOffer(const Guid& dataId, const std::string& planetId) override;
    void BuyOffer(const Guid& offerId) override;
    IOffer& ClaimOfferForPurchase(const Guid& dataId) override;
    bool OfferWasBuyed(const Guid& dataId) const override;
    bool OfferWasShowed(const Guid& dataId) const override;
    bool OfferWasShowed(const Guid& dataId, const std::string& planetId) const override;

private:
    // The store's answer for a one-time product: whether it holds its receipt; none when the
    // store is not ready or the product is not a one-time product it sells.
    std::optional<bool> OneTimeReceipt(const OfferDataBase& data) const;
    void Reconcile();
    OfferController& Run(OfferState& state);
    OfferController& Track(OfferState& state);

    const IOffersDataReadOnly& offersData;
    IOfferStatesProvider& offerStatesProvider;
    const ITimeProvider& timeProvider;
    const IPurchaseProductsProvider& purchaseProductsProvider;
    const IPurchaseInitiater& purchaseInitiater;
    Random& random;
    // Every offer run since start, kept for the whole run so that a window or icon still
    // holding one after it left the list never points at freed memory.
    std::vector<std::unique_ptr<OfferController>> offerControllers;
    NotifyList<IOffer*> offers;
    std::vector<IOffer*> offersForRemove;
};

}  // namespace game
