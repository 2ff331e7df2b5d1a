#include "game/world/EggTimerController.h"

namespace game {

namespace {

// Whole intervals due, truncated; a NaN or negative count is none, an infinite one the cap.
int DueEggs(float intervals) {
    if (!(intervals >= 1.0f)) return 0;
    if (intervals >= static_cast<float>(EggTimerController::MaxCatchUpEggs)) {
        return EggTimerController::MaxCatchUpEggs;
    }
    return static_cast<int>(intervals);
}

}  // namespace

EggTimerController::EggTimerController(const ITimeProvider& timeProvider)
    : EggTimerBase(timeProvider) {}

void EggTimerController::Update() {
    const int due = DueEggs(ElapsedSeconds() / SpawnInterval());
    // Once the field is full no later egg of this step would find room either.
    for (int egg = 0; egg < due && FieldHasRoom(); ++egg) {
        SetLastSpawnTime(Clock().Time());
        SpawnedEgg().Raise();
    }
}

}  // namespace game
