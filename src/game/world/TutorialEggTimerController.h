#pragma once

#include "game/world/IEggTimerView.h"

namespace game {

// Shown instead of a timer while the merge tutorial waits for the first egg to be cracked: the
// countdown reads as a full field and no egg ever comes on its own.
class TutorialEggTimerController final : public IEggTimerView {
public:
    bool IsFull() const override { return true; }
    float TimeToSpawn() const override { return 0; }
    float SpawnInterval() const override { return 0; }
};

}  // namespace game
