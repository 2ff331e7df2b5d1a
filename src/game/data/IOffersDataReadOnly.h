#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/MissingKeyError.h"
#include "game/data/OfferDataBase.h"

namespace game {

// The authored offers, by id and by kind.
class IOffersDataReadOnly {
public:
    virtual ~IOffersDataReadOnly() = default;

    virtual const std::vector<std::unique_ptr<OfferDataBase>>& OfferDatas() const = 0;
    // Throws MissingKeyError for an id that is not an offer.
    virtual const OfferDataBase& GetOfferData(const Guid& id) const = 0;

    // The one offer of kind TOffer; throws MissingKeyError when there is none and
    // std::logic_error when there are several.
    template <typename TOffer>
    const TOffer& GetOfferData() const {
        const TOffer* result = nullptr;
        for (const std::unique_ptr<OfferDataBase>& offer : OfferDatas()) {
            const auto* candidate = dynamic_cast<const TOffer*>(offer.get());
            if (candidate == nullptr) continue;
            if (result != nullptr) {
                throw std::logic_error(std::string("More than one offer of kind ") +
                                       candidate->KindName());
            }
            result = candidate;
        }
        if (result == nullptr) throw MissingKeyError("No offer of the asked kind");
        return *result;
    }
};

}  // namespace game
