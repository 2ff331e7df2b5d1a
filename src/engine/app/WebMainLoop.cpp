// The browser's frame loop: the page calls one frame per display refresh
// (requestAnimationFrame), and the game never blocks it. Built for the web only, in place of the
// native loop of App.cpp.
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <exception>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

namespace {

App* pageApp = nullptr;  // the one app of the page, for the page's lifecycle events

// clang-format off
// A hidden page draws no frames, so its events would wait for the first frame back: the page's
// own lifecycle events (a tab put in the background or shown again, the page left for another
// or a reload, frozen or resumed) reach the game at once instead.
EM_JS(void, WatchPageLifecycle, (), {
    const state = {left: false, frozen: false, hidden: false};
    const follow = () => {
        const hidden = document.visibilityState === "hidden" || state.left || state.frozen;
        if (hidden === state.hidden) return;
        state.hidden = hidden;
        Module["_hatchverse_page_hidden"](hidden ? 1 : 0);
    };
    document.addEventListener("visibilitychange", follow);
    document.addEventListener("freeze", () => { state.frozen = true; follow(); });
    document.addEventListener("resume", () => { state.frozen = false; follow(); });
    window.addEventListener("pagehide", () => { state.left = true; follow(); });
    window.addEventListener("pageshow", () => { state.left = false; follow(); });
    follow();
});
// clang-format on

}  // namespace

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
            // A still screen is neither drawn nor handed to the page again: the canvas keeps it.
            if (app.RenderFrameIfChanged()) app.graphics->Present();
        } catch (const std::exception& error) {
            // As the native build ends on an error out of its loop: said, and no more frames.
            spdlog::critical("{}", error.what());
            emscripten_cancel_main_loop();
        }
    };
    pageApp = this;
    SDL_RendererInfo renderer;
    if (SDL_GetRendererInfo(graphics->Renderer(), &renderer) == 0) {
        spdlog::info("Drawing with SDL's {} renderer", renderer.name);
    }
    WatchPageLifecycle();
    // 0 frames per second: at the display's refresh. The loop never returns into main.
    emscripten_set_main_loop_arg(frame, loop, 0, 1);
    return 0;
}

}  // namespace engine

// Called by the page when its size or orientation changed (src/web/shell.html), outside any
// frame: the window takes the canvas's new size in pixels, capped at App::CappedOutputSize (the
// page stretches the canvas over its frame), and the next frame lays out for it.
extern "C" EMSCRIPTEN_KEEPALIVE void hatchverse_page_resized(int width, int height) {
    if (engine::pageApp == nullptr || width <= 0 || height <= 0) return;
    SDL_Window* window = engine::pageApp->Graphics().Window();
    const engine::App::OutputSize drawn = engine::pageApp->CappedOutputSizeOf(width, height);
    if (window != nullptr) SDL_SetWindowSize(window, drawn.width, drawn.height);
}

// Called by the browser test outside any frame: the screen drawn and handed to the canvas now, so
// that the page can read the canvas in the same task (a WebGL canvas keeps its pixels readable only
// until the browser has shown them).
extern "C" EMSCRIPTEN_KEEPALIVE void hatchverse_draw_now() {
    if (engine::pageApp == nullptr) return;
    engine::pageApp->RenderFrame();
    engine::pageApp->Graphics().Present();
}

// Called by the page (WatchPageLifecycle) outside any frame.
extern "C" EMSCRIPTEN_KEEPALIVE void hatchverse_page_hidden(int hidden) {
    if (engine::pageApp == nullptr) return;
    try {
        engine::pageApp->SetViewHidden(hidden != 0, engine::pageApp->RealClock());
    } catch (const std::exception& error) {
        spdlog::critical("{}", error.what());
        emscripten_cancel_main_loop();
    }
}
