#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

// The bulbs round the slot machine: at rest every other bulb glows in turn, while the reels
// spin a light runs round fast, and on a win all bulbs flash together.
class RouletteLights final : public engine::Component {
public:
    enum class Mode { Idle, Spinning, Win };

    void SetMode(Mode mode);

    // "bulbs" (images, in order round the machine), "onColor", "offColor".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    std::vector<engine::Image*> bulbs;
    engine::Color onColor{1, 0.9f, 0.35f, 1};
    engine::Color offColor{0.55f, 0.25f, 0.2f, 1};
    Mode mode = Mode::Idle;
    float time = 0;
    int lastStep = -1;
};

}  // namespace game
