#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Node;
}

namespace game {

class PlanetController;
class Window;

// The offer icons beside the era panel's buttons (the starter kit on the left, the multiply
// bonus on the right). The offers subsystem implements it; without it the panel shows none.
class IEraPanelOfferIcons {
public:
    virtual ~IEraPanelOfferIcons() = default;

    // A multiply-bonus icon came or went (the VIP button makes room for it).
    engine::Event<> MultiplyIconsChanged;

    // The panel shows `planet`: icons for its running offers, now and as offers start.
    virtual void ShowOfferIcons(Window& panel, engine::Node& leftParent, engine::Node& rightParent,
                                const PlanetController& planet) = 0;
    // The panel lets its planet go: every icon is destroyed.
    virtual void HideOfferIcons() = 0;
    // A multiply-bonus offer of that planet runs.
    virtual bool HasMultiplyOffer(const std::string& planetId) const = 0;
};

}  // namespace game
