#pragma once

namespace game {

// One row of the tap critical table: with probability Chance a tap pays Rate times.
struct CriticalSettings {
    float Chance = 0;
    int Rate = 1;

    friend bool operator==(const CriticalSettings&, const CriticalSettings&) = default;
};

}  // namespace game
