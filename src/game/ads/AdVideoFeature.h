#pragma once

#include <span>

namespace game {

// One feature of the game that the desktop stand-in video advertises: its emoji, its texts and
// the backdrop sprite of its card.
struct AdVideoFeature {
    const char* emoji;
    const char* titleKey;
    const char* messageKey;
    const char* backdropSprite;

    // The features the stand-in videos take turns on.
    static std::span<const AdVideoFeature> All();
};

}  // namespace game
