#pragma once

namespace game {

// A pair of authored ints; the rate-us table reads a as a planet number and b as a creature level.
struct IntIntPair {
    int a = 0;
    int b = 0;

    friend bool operator==(const IntIntPair&, const IntIntPair&) = default;
};

}  // namespace game
