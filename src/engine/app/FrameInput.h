#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Everything from outside that one frame of the app consumed: its time step, the real clock,
// the time scale, the pointer samples and the back key. Recording these for every frame and
// feeding them back frame by frame repeats a run of the app exactly.
struct FrameInput {
    float frameSeconds = 0;  // as handed to the frame, before the stall cut
    double realTime = 0;
    float timeScale = 1;
    std::vector<Input::PointerSample> pointer;
    bool backKey = false;
};

}  // namespace engine
