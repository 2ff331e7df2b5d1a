#pragma once

#include <deque>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Input;
}

namespace autoplay {

// A touch the bot makes, as the samples a finger gives, frame by frame: a tap is a press and a
// release in one frame, a drag presses in one frame, slides over the next ones and lets go on
// the last. Played through the engine's input, the same path a real finger takes.
class PointerGesture final {
public:
    enum class Phase { Down, Move, Up };
    struct Sample {
        Phase phase;
        engine::Vector2 position;  // screen pixels from the lower-left corner
    };

    static PointerGesture Tap(engine::Vector2 position);
    // `slideFrames` frames of movement after the press, the last one with the release; with
    // none, press, slide and release share one frame (a long frame of a fast clock).
    static PointerGesture Drag(engine::Vector2 from, engine::Vector2 to, int slideFrames = 1);

    // Moves where the gesture ends (the creature it drags to walked on): the samples still to
    // come slide towards the new end, the release lands on it.
    void Retarget(engine::Vector2 end);
    // Hands this frame's samples to the input; false once nothing is left.
    bool PlayFrame(engine::Input& input);
    bool Finished() const { return frames.empty(); }
    const std::deque<std::vector<Sample>>& Frames() const { return frames; }

private:
    engine::Vector2 end;
    std::deque<std::vector<Sample>> frames;
};

}  // namespace autoplay
