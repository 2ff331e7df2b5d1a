/*
 * Gathers SDL events and injected input into one queue of pointer samples that the frame's
 * consumer empties with TakePointerSamples. Down, move and up samples go through Add, which also
 * updates the pointer's current position and pressed state, so those two run ahead of samples
 * still waiting in the queue. The back key takes its own path: a press is held until BeginFrame
 * publishes it for one frame.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include "engine/render/GraphicsDevice.h"

namespace engine {

void Input::InjectPointerDown(Vector2 screenPosition) { Add(Phase::Down, screenPosition, true); }

void Input::InjectPointerMove(Vector2 screenPosition) { Add(Phase::Move, screenPosition, true); }

void Input::InjectPointerUp(Vector2 screenPosition) { Add(Phase::Up, screenPosition, true); }

void Input::InjectBackKey() { backQueued = true; }

// Bypasses Add, so scrolling leaves the pointer's position and pressed state as they were.
void Input::InjectScroll(Vector2 screenPosition, float lines) {
    samples.push_back({Phase::Scroll, screenPosition, false, lines});
}

void Input::Add(Phase phase, Vector2 position, bool touch) {
    samples.push_back({phase, position, touch});
    pointerPosition = position;
    if (phase == Phase::Down) pointerDown = true;
    if (phase == Phase::Up) pointerDown = false;
}

void Input::HandleEvent(const SDL_Event& event, const GraphicsDevice& graphics) {
    const float height = static_cast<float>(graphics.Height());
    // SDL counts y downwards from the top, while samples count it upwards: at height 1080, a pixel
    // y of 270 becomes 810.
    auto fromWindow = [&](float x, float y) {
        const Vector2 pixels = graphics.WindowToPixels(x, y);
        return Vector2{pixels.x, height - pixels.y};
    };
    // SDL gives finger coordinates as fractions of the window, 0 to 1, so they are scaled by the
    // output size instead of passing through WindowToPixels.
    auto fromFinger = [&](const SDL_TouchFingerEvent& finger) {
        return Vector2{finger.x * graphics.Width(), height - finger.y * height};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as mouse events under this id; taking those too would
            // queue each touch twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Add(Phase::Down, fromWindow(event.button.x, event.button.y), false);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Add(Phase::Up, fromWindow(event.button.x, event.button.y), false);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Add(Phase::Move, fromWindow(event.motion.x, event.motion.y), false);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0) {
                // A flipped wheel reports its turn with the opposite sign, so negating it keeps up
                // positive.
                const float lines = static_cast<float>(
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                    : event.wheel.y);
                InjectScroll(pointerPosition, lines);
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the first one lifts. The flag decides this, since
            // activeFinger keeps its old id after the release.
            if (!fingerActive) {
                fingerActive = true;
                activeFinger = static_cast<long long>(event.tfinger.fingerId);
                Add(Phase::Down, fromFinger(event.tfinger), true);
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerActive && static_cast<long long>(event.tfinger.fingerId) == activeFinger) {
                Add(Phase::Move, fromFinger(event.tfinger), true);
            }
            break;
        case SDL_FINGERUP:
            if (fingerActive && static_cast<long long>(event.tfinger.fingerId) == activeFinger) {
                fingerActive = false;
                Add(Phase::Up, fromFinger(event.tfinger), true);
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which would otherwise count as new presses in
            // later frames.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                backQueued = true;
            }
            break;
        default:
            break;
    }
}

// Several presses since the last call merge into one; a press that arrives after this call shows
// in the next frame.
void Input::BeginFrame() {
    backThisFrame = backQueued;
    backQueued = false;
}

std::vector<Input::PointerSample> Input::TakePointerSamples() {
    std::vector<PointerSample> taken;
    taken.swap(samples);
    return taken;
}

}  // namespace engine
