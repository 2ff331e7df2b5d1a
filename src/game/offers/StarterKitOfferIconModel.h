#pragma once

namespace game {

class IOffer;

// The starter kit icon's model on the era panel: its running offer.
struct StarterKitOfferIconModel {
    IOffer* Offer = nullptr;
};

}  // namespace game
