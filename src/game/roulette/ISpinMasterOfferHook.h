#pragma once

namespace engine {
class Node;
}

namespace game {

class Window;

// Where the roulette hands over to the one-time spin master offer: after a spin that spent
// the last spin and won none, the offer may start and open its window; while the offer runs,
// its icon sits in the roulette window. The offers subsystem implements it; without it the
// roulette offers nothing.
class ISpinMasterOfferHook {
public:
    virtual ~ISpinMasterOfferHook() = default;
    // Called once the pause after every such spin is over; the offers know whether the offer
    // was ever shown and start it only the first time. Returns whether it started.
    virtual bool TryStartSpinMasterOffer() = 0;
    // The roulette window opened: the icon of a running offer goes under `parent`, now and
    // whenever the offer starts while the window is open.
    virtual void ConnectOfferIcon(Window& window, engine::Node& parent) = 0;
    // The roulette window closes: its icon goes.
    virtual void DisconnectOfferIcon() = 0;
};

}  // namespace game
