/*
 * Gives the scene's screen size in whole pixels, asking the scene anew on each call.
 */
#include "game/layout/SceneScreenProvider.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace game {

int SceneScreenProvider::Width() const {
    // Rounds to the nearest: 1079.6 gives 1080, where the cast alone would give 1079.
    return static_cast<int>(std::lround(scene.ScreenSize().x));
}

int SceneScreenProvider::Height() const {
    return static_cast<int>(std::lround(scene.ScreenSize().y));
}

}  // namespace game
