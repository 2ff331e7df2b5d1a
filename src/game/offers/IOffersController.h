#pragma once

#include <string>

#include "game/foundation/INotifyListReadOnly.h"

namespace game {

class Guid;
class IOffer;
class MultiplyBonusOfferData;
class SpinMasterOfferData;
class StarterKitOfferData;

// The timed offers as the rest of the game sees them: the three authored offers, the running
// ones (an observable list), starting and buying one, and whether one was ever bought or shown.
class IOffersController {
public:
    virtual ~IOffersController() = default;

    virtual const SpinMasterOfferData& GetSpinMasterOfferData() const = 0;
    virtual const StarterKitOfferData& GetStarterKitOfferData() const = 0;
    virtual const MultiplyBonusOfferData& GetMultiplyBonusOfferData() const = 0;
    virtual const INotifyListReadOnly<IOffer*>& Offers() const = 0;

    // Starts the offer now (for `planetId`, empty for none) and returns it; the caller saves.
    virtual IOffer& StartOffer(const Guid& dataId, const std::string& planetId) = 0;
    // Marks the running offer bought and removes it; logs when none runs with that id.
    virtual void BuyOffer(const Guid& offerId) = 0;
    // A purchase of the offer's product came through with no window waiting for it (the store
    // handed over a purchase left unfinished when the game closed): the offer it pays for, now
    // bought. The running one if any (it leaves the list), else the one started last, else a
    // new one.
    virtual IOffer& ClaimOfferForPurchase(const Guid& dataId) = 0;
    virtual bool OfferWasBuyed(const Guid& dataId) const = 0;
    virtual bool OfferWasShowed(const Guid& dataId) const = 0;
    virtual bool OfferWasShowed(const Guid& dataId, const std::string& planetId) const = 0;
};

}  // namespace game
