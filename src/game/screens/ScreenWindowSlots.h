#pragma once

#include <functional>

#include "game/data/BoosterTypes.h"
#include "game/foundation/TimeSpan.h"
#include "game/store/MarketWindowSection.h"

namespace game {

class PlanetController;

// The windows that the era panel and the top panel open but that other parts of the game
// provide: the creatures shop, the upgrades, the market, the catalog, the universe map, the
// roulette, the more-gold offer and the VIP subscription. Each slot starts as a logged no-op
// and is filled by the start-up step of the part that brings the window. The roulette's part
// also raises the era panel's RouletteWindowShowed and RouletteWindowHide around its window,
// so the creatures stop wandering under it.
struct ScreenWindowSlots {
    ScreenWindowSlots();

    std::function<void(PlanetController&)> ShowCreaturesWindow;
    std::function<void(PlanetController&)> ShowUpgradesWindow;
    std::function<void(MarketWindowSection)> ShowMarketWindow;
    std::function<void()> ShowCreaturesCatalogWindow;
    std::function<void()> ShowMap;
    std::function<void(PlanetController&)> ShowRouletteWindow;
    std::function<void(BoosterTypes, TimeSpan)> ShowMoreGoldWindow;
    std::function<void()> ShowVipWindow;
};

}  // namespace game
