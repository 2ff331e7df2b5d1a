#pragma once

#include "game/world/IEggTimerView.h"

namespace game {

// Shown instead of a timer while the merge tutorial waits for the first egg to be cracked: the
// timer counts as full, so no egg ever comes on its own, and the countdown shows the egg alone.
class TutorialEggTimerController final : public IEggTimerView {
public:
    bool IsFull() const override { return true; }
    float TimeToSpawn() const override { return 0; }
    float SpawnInterval() const override { return 0; }
    bool WaitsForPlayer() const override { return true; }
};

}  // namespace game
