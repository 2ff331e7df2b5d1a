#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// The world's milestones for the user-flow and analytics side. Indices are positions in the
// authored lists (planet) and in the planet's opened eras (era), from 0.
class IUniverseEventsProvider {
public:
    virtual ~IUniverseEventsProvider() = default;

    engine::Event<const std::string&> PlanetBuyed;
    // (planet index, global creature index): a planet's highest creature rose.
    engine::Event<int, int> NewUnitOpened;
    // (planet index, era index): a planet opened an era.
    engine::Event<int, int> NewEraOpened;
};

}  // namespace game
