#pragma once

#include "game/world/EggTimerBase.h"

namespace game {

// The ordinary egg timer: one egg per interval. After time away it catches up in one frame
// with one egg per whole interval, as many as the field has room for; while the field is full
// the last-egg time stays put, so an egg follows as soon as a place frees up.
class EggTimerController final : public EggTimerBase {
public:
    // A field never holds more than this many objects, so no step lays more eggs.
    static constexpr int MaxCatchUpEggs = 16;

    explicit EggTimerController(const ITimeProvider& timeProvider);

    void Update() override;
};

}  // namespace game
