#pragma once

#include "engine/routines/Routine.h"
#include "game/world/IUnitLevelOffers.h"

namespace game {

class IGameStatesSaver;
class IGuiController;
class IOffer;
class IOffersController;
class IRoutineHost;

// Starts the starter kit (once in the game's life, at its creature level on any planet) and the
// multiply bonus (once per planet, at its creature number), saves at once, and opens the
// offer's window as soon as no dialog is open (the new-creature window usually is).
class UnitLevelOffers final : public IUnitLevelOffers {
public:
    UnitLevelOffers(IOffersController& offersController, IGuiController& guiController,
                    IGameStatesSaver& gameStatesSaver, IRoutineHost& routineHost);

    void UnitLevelReached(const PlanetController& planet, int unitIndex) override;

private:
    engine::Routine ShowStarterKitWhenNoDialog(IOffer& offer);
    engine::Routine ShowMultiplyBonusWhenNoDialog(IOffer& offer, std::string unitId, int count);
    bool IsRunning(const IOffer& offer) const;

    IOffersController& offersController;
    IGuiController& guiController;
    IGameStatesSaver& gameStatesSaver;
    IRoutineHost& routineHost;
};

}  // namespace game
