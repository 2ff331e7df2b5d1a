#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// A scene without an app and a manual clock that steps it by fixed frames.
class SceneClock {
public:
    explicit SceneClock(float frameSeconds = 1.0f / 60.0f) : frameSeconds(frameSeconds) {}

    engine::Scene& GetScene() { return scene; }
    engine::Time& GetTime() { return time; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            real += frameSeconds;
            time.BeginFrame(frameSeconds, real);
            scene.Step();
        }
    }

private:
    float frameSeconds;
    double real = 0;
    engine::Time time;
    engine::Scene scene{time};
};

}  // namespace testing_support
