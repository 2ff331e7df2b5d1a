#pragma once

namespace game {

// A range of seconds from which a creature's wandering draws a pause.
struct MinMaxFloat {
    float Min = 0;
    float Max = 0;

    friend bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

}  // namespace game
