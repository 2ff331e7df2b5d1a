#pragma once

namespace engine {
class Node;
}

namespace game {

class IOffer;

// One offer icon's controller as its owner (the era panel's icons, the roulette window) holds
// it, whatever its kind.
class IOfferIconController {
public:
    virtual ~IOfferIconController() = default;

    virtual IOffer* Offer() const = 0;
    // Connects the icon made from the offer's template (its root holds the icon control).
    virtual void ConnectIcon(engine::Node& icon) = 0;
    // Destroys the icon.
    virtual void DisconnectView() = 0;
    virtual void UnloadModel() = 0;
};

}  // namespace game
