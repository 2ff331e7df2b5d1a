/*
 * Keeps offers in a vector for authored order and a map from id to position for lookup.
 */
#include "game/data/OffersData.h"

#include <utility>

namespace game {

void OffersData::AddOfferData(std::unique_ptr<OfferDataBase> offerDataBase) {
    const Guid id = offerDataBase->Id();
    // With two offers stored, a new id gets position 2; a known id leaves the map unchanged and
    // yields its old position.
    const auto [found, added] = offersDictionary.emplace(id, offerDatas.size());
    if (added) {
        offerDatas.push_back(std::move(offerDataBase));
    } else {
        offerDatas[found->second] = std::move(offerDataBase);
    }
}

const OfferDataBase& OffersData::GetOfferData(const Guid& id) const {
    const auto found = offersDictionary.find(id);
    if (found == offersDictionary.end()) throw MissingKeyError("No offer with id " + id.ToString());
    return *offerDatas[found->second];
}

OfferDataBase& OffersData::GetOfferData(const Guid& id) {
    // as_const selects the const overload; without it this would call itself forever.
    return const_cast<OfferDataBase&>(std::as_const(*this).GetOfferData(id));
}

}  // namespace game
