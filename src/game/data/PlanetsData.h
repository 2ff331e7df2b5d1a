#pragma once

#include <string_view>
#include <vector>

#include "game/data/PlanetData.h"
#include "game/data/StringMap.h"

namespace game {

// Every planet in authored order, which is the order of the game: the first is where the player
// starts, and a planet's index is its position here.
class PlanetsData final {
public:
    // Throws DuplicateKeyError when two planets share an id.
    explicit PlanetsData(std::vector<PlanetData> planetDatas);

    const std::vector<PlanetData>& PlanetDatas() const { return planetDatas; }
    // Throws MissingKeyError for an id that is not a planet.
    const PlanetData& GetData(std::string_view id) const;
    // Position of the planet in PlanetDatas (exact comparison), or -1.
    int GetPlanetIndex(std::string_view id) const;

private:
    std::vector<PlanetData> planetDatas;
    StringMap<std::size_t> dictionary;  // id to position in planetDatas
};

}  // namespace game
