#pragma once

namespace game {

class IOffer;

// The spin master offer window's model: the running offer it sells.
struct SpinMasterOfferWindowModel {
    IOffer* Offer = nullptr;
};

}  // namespace game
