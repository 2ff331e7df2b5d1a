#pragma once

#include <string>

namespace game {

class IOffer;

// The multiply bonus icon's model on the era panel: the running offer, the creature it grants
// and how many.
struct MultiplyOfferIconModel {
    IOffer* Offer = nullptr;
    std::string UnitId;
    int Count = 0;
};

}  // namespace game
