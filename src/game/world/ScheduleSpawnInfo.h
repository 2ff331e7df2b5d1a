#pragma once

namespace game {

// One point of an egg schedule: `Count` eggs once `Factor` of the interval has passed.
struct ScheduleSpawnInfo {
    float Factor = 0;
    int Count = 0;
};

}  // namespace game
