/*
 * Builds touches as a queue of frames, each a list of samples, and feeds them to the engine's
 * input. Tap and Drag fill the queue, PlayFrame takes one entry off its front per call, and
 * Retarget may bend what is still queued in between.
 */
#include "autoplay/PointerGesture.h"

#include "engine/input/Input.h"

namespace autoplay {

PointerGesture PointerGesture::Tap(engine::Vector2 position) {
    PointerGesture gesture;
    gesture.end = position;
    gesture.frames.push_back({{Phase::Down, position}, {Phase::Up, position}});
    return gesture;
}

// Sliding from x 0 to 100 in two frames queues a press at 0, a move to 50, then a move to 100
// together with the release.
PointerGesture PointerGesture::Drag(engine::Vector2 from, engine::Vector2 to, int slideFrames) {
    PointerGesture gesture;
    gesture.end = to;
    gesture.frames.push_back({{Phase::Down, from}});
    for (int step = 1; step <= slideFrames; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(slideFrames);
        gesture.frames.push_back({{Phase::Move, from + (to - from) * part}});
    }
    // Without slide frames the whole swipe fits in the frame of the press.
    if (slideFrames <= 0) gesture.frames.back().push_back({Phase::Move, to});
    gesture.frames.back().push_back({Phase::Up, to});
    return gesture;
}

// With two moves left and a shift of 30, the first moves by 15 and the second by 30, so the path
// does not jump at the end. A queued press keeps its place.
void PointerGesture::Retarget(engine::Vector2 newEnd) {
    const engine::Vector2 shift = newEnd - end;
    end = newEnd;
    int movesLeft = 0;
    for (const std::vector<Sample>& frame : frames) {
        for (const Sample& sample : frame) movesLeft += sample.phase == Phase::Move ? 1 : 0;
    }
    int move = 0;
    for (std::vector<Sample>& frame : frames) {
        for (Sample& sample : frame) {
            if (sample.phase == Phase::Up) {
                sample.position = newEnd;
            } else if (sample.phase == Phase::Move) {
                // The nearer the release, the more of the shift a move takes; the last, all.
                ++move;
                sample.position = sample.position + shift * (static_cast<float>(move) / movesLeft);
            }
        }
    }
}

// The call that plays the last frame still returns true; Finished already holds after it.
bool PointerGesture::PlayFrame(engine::Input& input) {
    if (frames.empty()) return false;
    for (const Sample& sample : frames.front()) {
        switch (sample.phase) {
            case Phase::Down:
                input.InjectPointerDown(sample.position);
                break;
            case Phase::Move:
                input.InjectPointerMove(sample.position);
                break;
            case Phase::Up:
                input.InjectPointerUp(sample.position);
                break;
        }
    }
    frames.pop_front();
    return true;
}

}  // namespace autoplay
