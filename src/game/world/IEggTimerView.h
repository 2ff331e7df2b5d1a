#pragma once

namespace game {

// What the era panel's countdown shows of the planet's egg timer.
class IEggTimerView {
public:
    virtual ~IEggTimerView() = default;

    // The first era has no room for another egg.
    virtual bool IsFull() const = 0;
    // Seconds until the next egg, from 0 to SpawnInterval.
    virtual float TimeToSpawn() const = 0;
    virtual float SpawnInterval() const = 0;
    // No egg comes on its own until the player acts (the merge lesson's first eggs): the
    // countdown shows neither a time nor that the field is full.
    virtual bool WaitsForPlayer() const = 0;
};

}  // namespace game
