/*
 * Animates the bulbs by turning elapsed time into a whole step number and recolouring them when
 * that number changes. The mode picks both the step length and the pattern.
 */
#include "game/roulette/RouletteLights.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr float IdleStepSeconds = 0.45f;
constexpr float SpinStepSeconds = 0.05f;
constexpr float WinStepSeconds = 0.12f;
}  // namespace

void RouletteLights::BindProperties(engine::PropertyBinder& binder) {
    binder.References("bulbs", bulbs);
    binder.Value("onColor", onColor);
    binder.Value("offColor", offColor);
}

void RouletteLights::SetMode(Mode newMode) {
    if (mode == newMode) return;
    mode = newMode;
    time = 0;
    // No real step is -1, so the next update repaints even at step 0.
    lastStep = -1;
}

void RouletteLights::Update() {
    time += GetScene().GetTime().DeltaTime();
    const float stepSeconds = mode == Mode::Idle       ? IdleStepSeconds
                              : mode == Mode::Spinning ? SpinStepSeconds
                                                       : WinStepSeconds;
    // In idle mode 1.0 second gives 1.0 / 0.45, cut to step 2.
    const int step = static_cast<int>(time / stepSeconds);
    if (step == lastStep) return;
    lastStep = step;
    const int count = static_cast<int>(bulbs.size());
    for (int i = 0; i < count; ++i) {
        bool on = false;
        switch (mode) {
            case Mode::Idle:
                on = (i + step) % 2 == 0;
                break;
            // A bright run of three bulbs chases round the machine.
            case Mode::Spinning:
                // With 10 bulbs at step 12 the run starts at bulb 2 and lights 2, 3 and 4. Adding
                // count keeps the remainder from going negative.
                on = count > 0 && (i - step % count + count) % count < 3;
                break;
            case Mode::Win:
                on = step % 2 == 0;
                break;
        }
        bulbs[i]->SetColor(on ? onColor : offColor);
    }
}

}  // namespace game
