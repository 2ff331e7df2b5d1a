/*
 * Reacts to a creature level being reached by starting up to two offers, each with its own level
 * and shown-before check. Each start is saved at once, while the window is left to a routine that
 * waits until no dialog is open. Since the offer may end during that wait, the routine looks it up
 * again among the running ones before opening anything.
 */
#include "game/offers/UnitLevelOffers.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/routines/WaitUntil.h"
#include "game/core/IRoutineHost.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/PlanetData.h"
#include "game/data/StarterKitOfferData.h"
#include "game/gui/IGuiController.h"
#include "game/offers/IOffer.h"
#include "game/offers/IOffersController.h"
#include "game/offers/MultiplyBonusOfferWindowModel.h"
#include "game/offers/StarterKitOfferWindowModel.h"
#include "game/states/IGameStatesSaver.h"
#include "game/world/PlanetController.h"

namespace game {

UnitLevelOffers::UnitLevelOffers(IOffersController& offersController, IGuiController& guiController,
                                 IGameStatesSaver& gameStatesSaver, IRoutineHost& routineHost)
    : offersController(offersController),
      guiController(guiController),
      gameStatesSaver(gameStatesSaver),
      routineHost(routineHost) {}

void UnitLevelOffers::UnitLevelReached(const PlanetController& planet, int unitIndex) {
    // Indexes count from zero and the offers' levels from one, so index 4 is level 5.
    const int level = unitIndex + 1;
    const StarterKitOfferData& starterKit = offersController.GetStarterKitOfferData();
    // The level must match exactly; a higher one does not start the offer.
    if (level == starterKit.UnitLevelRequired() &&
        !offersController.OfferWasShowed(starterKit.Id())) {
        IOffer& offer = offersController.StartOffer(starterKit.Id(), std::string());
        gameStatesSaver.Save();
        routineHost.StartRoutine(ShowStarterKitWhenNoDialog(offer));
    }
    const MultiplyBonusOfferData& multiply = offersController.GetMultiplyBonusOfferData();
    const std::string& planetId = planet.Data().Id();
    // Checked apart from the starter kit, so one call can start both. The planet id makes the
    // shown-before check separate for each planet.
    if (level == multiply.UnitNumber() &&
        !offersController.OfferWasShowed(multiply.Id(), planetId)) {
        // Looked up before the start, so a missing creature leaves the offer unstarted and nothing
        // is saved for it.
        const std::optional<std::string> unitId = planet.GetUnitId(unitIndex);
        if (!unitId) {
            spdlog::error("The planet '{}' has no creature number {} for the multiply bonus",
                          planetId, level);
            return;
        }
        IOffer& offer = offersController.StartOffer(multiply.Id(), planetId);
        gameStatesSaver.Save();
        routineHost.StartRoutine(ShowMultiplyBonusWhenNoDialog(offer, *unitId, multiply.Count()));
    }
}

engine::Routine UnitLevelOffers::ShowStarterKitWhenNoDialog(IOffer& offer) {
    co_await engine::WaitUntil{[this] { return !guiController.HasDialogWindows(); }};
    if (IsRunning(offer)) guiController.ShowStarterKitOfferWindow({.Offer = &offer});
}

// The id is taken by value because the routine outlives the caller's local variable.
engine::Routine UnitLevelOffers::ShowMultiplyBonusWhenNoDialog(IOffer& offer, std::string unitId,
                                                               int count) {
    co_await engine::WaitUntil{[this] { return !guiController.HasDialogWindows(); }};
    if (IsRunning(offer)) {
        guiController.ShowMultiplyBonusOfferWindow(
            {.Offer = &offer, .UnitId = std::move(unitId), .Count = count});
    }
}

bool UnitLevelOffers::IsRunning(const IOffer& offer) const {
    const auto& running = offersController.Offers().Value();
    // Compares addresses only and reads nothing from the offer itself.
    return std::find(running.begin(), running.end(), &offer) != running.end();
}

}  // namespace game
