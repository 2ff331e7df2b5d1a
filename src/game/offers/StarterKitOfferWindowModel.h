#pragma once

namespace game {

class IOffer;

// The starter kit offer window's model: the running offer it sells.
struct StarterKitOfferWindowModel {
    IOffer* Offer = nullptr;
};

}  // namespace game
