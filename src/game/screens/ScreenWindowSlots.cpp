/*
 * Fills every window slot with a lambda that only logs the window's name, so a slot can be called
 * before anything else is assigned to it; an empty std::function would throw
 * std::bad_function_call.
 */
#include "game/screens/ScreenWindowSlots.h"

#include <spdlog/spdlog.h>

namespace game {

namespace {

void LogNotYetInGame(const char* window) {
    spdlog::info("The {} window is not part of the game yet; the button does nothing", window);
}

}  // namespace

// The placeholders ignore their arguments, and assigning a slot later replaces its lambda as a
// whole.
ScreenWindowSlots::ScreenWindowSlots()
    : ShowCreaturesWindow([](PlanetController&) { LogNotYetInGame("creatures shop"); }),
      ShowUpgradesWindow([](PlanetController&) { LogNotYetInGame("upgrades"); }),
      ShowMarketWindow([](MarketWindowSection) { LogNotYetInGame("market"); }),
      ShowCreaturesCatalogWindow([] { LogNotYetInGame("creatures catalog"); }),
      ShowMap([] { LogNotYetInGame("universe map"); }),
      ShowRouletteWindow([](PlanetController&) { LogNotYetInGame("roulette"); }),
      ShowMoreGoldWindow([](BoosterTypes, TimeSpan) { LogNotYetInGame("more gold"); }),
      ShowVipWindow([] { LogNotYetInGame("VIP"); }) {}

}  // namespace game
