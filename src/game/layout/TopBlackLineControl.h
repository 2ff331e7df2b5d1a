#pragma once

#include "game/layout/BaseAspectAdaptationListener.h"

namespace game {

// A bar at the top of screens taller than 16:9 that fills their extra height, so the game's
// 16:9 layout below it stays as designed. Its rectangle's height follows the screen's ratio.
class TopBlackLineControl final : public BaseAspectAdaptationListener {
public:
    // Height of 16:9 over width.
    static constexpr double TallestDesignedRatio = 1.777;

    // Whole pixels of extra height on a screen of this ratio and width; 0 on wider screens.
    static int LineHeightPixels(double aspect, int screenWidth);

protected:
    void AspectUpdated(double aspect) override;
};

}  // namespace game
