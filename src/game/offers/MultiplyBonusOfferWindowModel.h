#pragma once

#include <string>

namespace game {

class IOffer;

// The multiply bonus offer window's model: the running offer, the creature it grants and how
// many.
struct MultiplyBonusOfferWindowModel {
    IOffer* Offer = nullptr;
    std::string UnitId;
    int Count = 0;
};

}  // namespace game
