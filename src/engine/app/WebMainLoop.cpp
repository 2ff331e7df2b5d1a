// The browser's frame loop: the page calls one frame per display refresh
// (requestAnimationFrame), and the game never blocks it. Built for the web only, in place of the
// native loop of App.cpp.
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <exception>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

int App::Run() {
    struct Loop {
        App* app;
        double runStart;
        double previous;
    };
    // The page goes on calling frames after main has returned, so the loop's state outlives it.
    auto* loop = new Loop{this, RealClock(), RealClock()};
    const auto frame = [](void* argument) {
        Loop& state = *static_cast<Loop*>(argument);
        App& app = *state.app;
        const double frameStart = app.RealClock();
        app.PollEvents();
        const bool timeIsUp = app.options.quitAfterSeconds &&
                              frameStart - state.runStart >= *app.options.quitAfterSeconds;
        if (timeIsUp) {
            emscripten_cancel_main_loop();  // the last frame stays on the page
            return;
        }
        // A page cannot close itself (the back key asks to quit): the game goes on.
        app.quitRequested = false;
        if (app.paused) {
            state.previous = frameStart;
            app.time.SetRealTime(frameStart);
            return;
        }
        try {
            app.Frame(static_cast<float>(frameStart - state.previous), frameStart);
            state.previous = frameStart;
            app.RenderFrame();
            app.graphics->Present();
        } catch (const std::exception& error) {
            // As the native build ends on an error out of its loop: said, and no more frames.
            spdlog::critical("{}", error.what());
            emscripten_cancel_main_loop();
        }
    };
    // 0 frames per second: at the display's refresh. The loop never returns into main.
    emscripten_set_main_loop_arg(frame, loop, 0, 1);
    return 0;
}

}  // namespace engine
