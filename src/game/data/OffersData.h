#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/IOffersDataReadOnly.h"

namespace game {

// The authored offers by GUID. Start-up writes their store price texts once they are known.
class OffersData final : public IOffersDataReadOnly {
public:
    // Stores the offer under its Id; an offer with the same Id replaces the earlier one in place.
    void AddOfferData(std::unique_ptr<OfferDataBase> offerDataBase);

    const std::vector<std::unique_ptr<OfferDataBase>>& OfferDatas() const override {
        return offerDatas;
    }
    const OfferDataBase& GetOfferData(const Guid& id) const override;
    OfferDataBase& GetOfferData(const Guid& id);
    using IOffersDataReadOnly::GetOfferData;

private:
    std::vector<std::unique_ptr<OfferDataBase>> offerDatas;
    std::unordered_map<Guid, std::size_t> offersDictionary;  // id to position in offerDatas
};

}  // namespace game
