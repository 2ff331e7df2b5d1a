#pragma once

#include <memory>
#include <vector>

namespace game {

class Guid;
class OfferState;

// The saved offers that were started.
class IOfferStatesProvider {
public:
    virtual ~IOfferStatesProvider() = default;
    // The live list; callers append and remove.
    virtual std::vector<std::unique_ptr<OfferState>>& OfferStates() = 0;
    // The first state in list order whose offer record is `dataId`, or none.
    virtual OfferState* FindOfferState(const Guid& dataId) const = 0;
};

}  // namespace game
