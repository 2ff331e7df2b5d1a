#pragma once

#include <vector>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

class GraphicsDevice;

// The raw input of the frame: mouse and touch as one pointer (the first finger only), the mouse
// wheel, and the back key (Escape, Android back). The app feeds it SDL events; tests inject the
// same events. Screen positions are output pixels from the lower-left corner, y up.
class Input final {
public:
    // Scroll: the mouse wheel turned over `position` by `scrollLines` notches (up positive).
    enum class Phase { Down, Move, Up, Scroll };
    struct PointerSample {
        Phase phase;
        Vector2 position;
        bool touch;
        float scrollLines = 0;
    };

    void InjectPointerDown(Vector2 screenPosition);
    void InjectPointerMove(Vector2 screenPosition);
    void InjectPointerUp(Vector2 screenPosition);
    void InjectBackKey();
    void InjectScroll(Vector2 screenPosition, float lines);
    // A sample as a recorded frame took it, touch or mouse.
    void InjectSample(const PointerSample& sample) {
        if (sample.phase == Phase::Scroll) {
            samples.push_back(sample);
            return;
        }
        Add(sample.phase, sample.position, sample.touch);
    }

    // The back key was pressed since the previous frame; true during this whole frame.
    bool BackKeyPressed() const { return backThisFrame; }
    Vector2 PointerPosition() const { return pointerPosition; }
    bool IsPointerDown() const { return pointerDown; }

    // Engine use: translate an SDL event; start a frame; hand the frame's pointer samples over.
    void HandleEvent(const SDL_Event& event, const GraphicsDevice& graphics);
    void BeginFrame();
    std::vector<PointerSample> TakePointerSamples();

private:
    void Add(Phase phase, Vector2 position, bool touch);

    std::vector<PointerSample> samples;
    bool backQueued = false;
    bool backThisFrame = false;
    bool pointerDown = false;
    Vector2 pointerPosition;
    long long activeFinger = -1;
    bool fingerActive = false;
};

}  // namespace engine
