#pragma once

namespace engine {

// Padding inside a layout group, in whole units as the layout settings store it.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
