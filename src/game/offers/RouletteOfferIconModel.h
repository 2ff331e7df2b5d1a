#pragma once

namespace game {

class IOffer;

// The spin master icon's model in the roulette window: its running offer.
struct RouletteOfferIconModel {
    IOffer* Offer = nullptr;
};

}  // namespace game
