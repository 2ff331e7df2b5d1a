#pragma once

#include "game/layout/IScreenProvider.h"

namespace engine {
class Scene;
}

namespace game {

// The device screen as the scene sees it; follows resizes and rotations.
class SceneScreenProvider final : public IScreenProvider {
public:
    explicit SceneScreenProvider(const engine::Scene& scene) : scene(scene) {}

    int Width() const override;
    int Height() const override;

private:
    const engine::Scene& scene;
};

}  // namespace game
