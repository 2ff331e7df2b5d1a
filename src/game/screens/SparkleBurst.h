#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// The celebration behind a new creature: a glow that slowly turns and breathes, and sparkles
// that drift outwards from the centre, fade and start again, each on its own phase.
class SparkleBurst final : public engine::Component {
public:
    // "glow" (node turned and scaled), "sparkles" (images), "radius" (canvas units the
    // sparkles travel), "period" (seconds of one sparkle's life).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Node* glow = nullptr;
    std::vector<engine::Image*> sparkles;
    float radius = 150;
    float period = 1.6f;
    float elapsed = 0;
};

}  // namespace game
