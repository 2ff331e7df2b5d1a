/*
 * Keeps the planets in a vector and maps each id to its position, so a lookup by id needs no scan
 * of the planets.
 */
#include "game/data/PlanetsData.h"

#include "game/data/DuplicateKeyError.h"
#include "game/data/MissingKeyError.h"

namespace game {

PlanetsData::PlanetsData(std::vector<PlanetData> planetDatas)
    : planetDatas(std::move(planetDatas)) {
    // Reads through `this->` because the parameter of the same name has already been moved from.
    for (std::size_t i = 0; i < this->planetDatas.size(); ++i) {
        const std::string& id = this->planetDatas[i].Id();
        // An id already present makes `emplace` report false, which ends the construction.
        if (!dictionary.emplace(id, i).second) {
            throw DuplicateKeyError("Planet id \"" + id + "\" is used twice", id);
        }
    }
}

const PlanetData& PlanetsData::GetData(std::string_view id) const {
    const auto found = dictionary.find(id);
    if (found == dictionary.end())
        throw MissingKeyError("No planet with id \"" + std::string(id) + "\"");
    return planetDatas[found->second];
}

int PlanetsData::GetPlanetIndex(std::string_view id) const {
    const auto found = dictionary.find(id);
    return found == dictionary.end() ? -1 : static_cast<int>(found->second);
}

}  // namespace game
