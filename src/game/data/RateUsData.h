#pragma once

#include <string>
#include <vector>

#include "game/data/IntIntPair.h"

namespace game {

// The rate prompt: the least stars that open the store page, the page, and the moments it opens
// (planet number a, 1-based, reaching creature level b).
class RateUsData final {
public:
    RateUsData(int minStarsForOpenUrl, std::string appUrl,
               std::vector<IntIntPair> planetNumberUnitNumberShowWindow)
        : minStarsForOpenUrl(minStarsForOpenUrl),
          appUrl(std::move(appUrl)),
          planetNumberUnitNumberShowWindow(std::move(planetNumberUnitNumberShowWindow)) {}

    int MinStarsForOpenUrl() const { return minStarsForOpenUrl; }
    const std::string& AppUrl() const { return appUrl; }
    const std::vector<IntIntPair>& PlanetNumberUnitNumberShowWindow() const {
        return planetNumberUnitNumberShowWindow;
    }

private:
    int minStarsForOpenUrl;
    std::string appUrl;
    std::vector<IntIntPair> planetNumberUnitNumberShowWindow;
};

}  // namespace game
