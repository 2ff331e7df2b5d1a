/*
 * Starts SDL, owns the devices, the resources, the input and render stages and the single scene,
 * and drives them frame by frame. Run uses the real clock: it polls events, then either idles
 * while paused or passes through Frame and the drawing. StepFrames and ReplayFrame send times
 * supplied by the caller through the same Frame, so live, stepped and replayed runs share one
 * path. Frame takes the input, announces it, dispatches the pointer and steps the scene, in that
 * order. Pausing is derived from several independent flags, and a requested reload waits for the
 * end of the frame.
 */
#include "engine/app/App.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/app/EngineComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

namespace {
constexpr int WorldPassPriority = 0;
constexpr int ColliderRaycasterPriority = 0;
}  // namespace

// The order of creation follows the dependencies: resources are built from the graphics and audio
// devices, the painter and text cache from graphics, and both component registrations come before
// any template can be instantiated. The scene comes last, because it is handed this App.
App::App(AppOptions appOptions) : options(std::move(appOptions)) {
    // A driver already chosen in the environment is kept; otherwise a headless run uses SDL's
    // dummy driver and needs no sound hardware.
    if (options.headless && std::getenv("SDL_AUDIODRIVER") == nullptr) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // On Android the back button then arrives as a key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Without this SDL could also report a mouse press as a touch, and one click would arrive
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 systems =
        SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        throw std::runtime_error(
            std::string("SDL could not start: ") + SDL_GetError() +
            (options.headless ? "" : " (run with --headless where there is no display)"));
    }
    sdlStarted = true;
    // RealClock counts from here, so its values start near zero.
    clockStart = SDL_GetPerformanceCounter();
    GraphicsOptions graphicsOptions;
    graphicsOptions.title = options.title;
    graphicsOptions.width = options.width;
    graphicsOptions.height = options.height;
#ifdef __EMSCRIPTEN__
    // The page's canvas is stretched over its frame: its pixels are capped where the pictures
    // would look no sharper.
    const OutputSize drawn = CappedOutputSizeOf(options.width, options.height);
    graphicsOptions.width = drawn.width;
    graphicsOptions.height = drawn.height;
#endif
    graphicsOptions.headless = options.headless;
    graphics = std::make_unique<GraphicsDevice>(graphicsOptions);
    audio = std::make_unique<AudioDevice>(options.audio);
    resources = std::make_unique<Resources>(options.resources, graphics.get(), audio.get());
    RefreshPictureScale();
    registry = std::make_unique<ComponentRegistry>();
    RegisterEngineComponents(*registry);
    RegisterUiComponents(*registry);
    input = std::make_unique<Input>();
    pointer = std::make_unique<PointerDispatcher>();
    colliderRaycaster = std::make_unique<ColliderRaycaster>();
    pointer->AddRaycaster(*colliderRaycaster, ColliderRaycasterPriority);
    uiRaycaster = std::make_unique<UiRaycaster>();
    pointer->AddRaycaster(*uiRaycaster, UiRaycaster::Priority);
    painter = std::make_unique<Painter>(*graphics);
    textCache = std::make_unique<TextTextureCache>(*graphics);
    pipeline = std::make_unique<RenderPipeline>();
    worldPass = std::make_unique<WorldRenderPass>();
    pipeline->AddPass(*worldPass, WorldPassPriority);
    uiPass = std::make_unique<UiRenderPass>(*graphics);
    pipeline->AddPass(*uiPass, UiRenderPass::Priority);
    scene = std::make_unique<Scene>(time, this);
    scene->SetScreenSize(
        {static_cast<float>(graphics->Width()), static_cast<float>(graphics->Height())});
}

App::~App() {
    // The scene goes first, while everything its components may use still exists. Resources go
    // before the audio and graphics devices they were built on, and SDL is shut down only after
    // those devices are gone.
    scene.reset();
    worldPass.reset();
    uiPass.reset();
    pipeline.reset();
    textCache.reset();
    painter.reset();
    resources.reset();
    audio.reset();
    graphics.reset();
    if (sdlStarted) SDL_Quit();
}

void App::LoadScene(std::string sceneTemplatePath) {
    // The path is kept because a reload builds the scene again from it.
    sceneTemplate = std::move(sceneTemplatePath);
    BuildScene();
}

void App::BuildScene() {
    const Template& sceneDescription = resources->LoadTemplate(sceneTemplate);
    scene->Instantiate(sceneDescription);
    // Raised after a reload too, so listeners hear of every scene that was built, not just the
    // first.
    SceneLoaded.Raise();
}

double App::RealClock() const {
    // The ticks are subtracted as integers before the conversion, which keeps full precision
    // however large the raw counter is.
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void App::Frame(float frameSeconds, double realNow) {
    // Only the scene's time is capped. The recorded input below keeps the uncapped frame length,
    // and a replay that feeds it back through Frame is capped in the same way.
    time.BeginFrame(std::min(frameSeconds, MaxFrameSeconds), realNow);
    input->BeginFrame();
    FrameInput taken{frameSeconds, realNow, time.TimeScale(), input->TakePointerSamples(),
                     input->BackKeyPressed()};
    // Listeners must be told before the next line, which moves the pointer samples out of the
    // record.
    FrameInputTaken.Raise(taken);
    pointer->Process(*scene, std::move(taken.pointer));
    scene->Step();
    // Pictures asked ahead are made a little at a time, between the step and the drawing.
    if (resources->Sprites().WarmUpQueued() > 0) resources->Sprites().WarmUp(WarmUpPerFrame);
    textCache->EndFrame();
    FrameEnded.Raise();
    // The swap waits until the scene's step and the frame's events are over, since replacing the
    // scene earlier would destroy objects whose code is still running.
    if (reloadRequested) {
        reloadRequested = false;
        pointer->Reset();
        scene.reset();  // destroys everything with its callbacks
        scene = std::make_unique<Scene>(time, this);
        RefreshScreenSize();
        // A new scene has no size yet, and RefreshScreenSize passes one on only when the output
        // has changed, so it is set here in any case.
        scene->SetScreenSize(
            {static_cast<float>(graphics->Width()), static_cast<float>(graphics->Height())});
        if (!sceneTemplate.empty()) BuildScene();
    }
}

// Runs up to `count` steps on a clock that moves by exactly `frameSeconds` each, whatever the real
// time. A paused step uses up its turn and moves the real time without running a frame: 10 steps
// with 4 of them paused give 6 frames.
void App::StepFrames(int count, float frameSeconds) {
    for (int i = 0; i < count && !quitRequested; ++i) {
        manualRealTime += frameSeconds;
        PollEvents();
        if (paused) {
            time.SetRealTime(manualRealTime);
            continue;
        }
        Frame(frameSeconds, manualRealTime);
    }
}

void App::ReplayFrame(const FrameInput& frame) {
    for (const Input::PointerSample& sample : frame.pointer) input->InjectSample(sample);
    if (frame.backKey) input->InjectBackKey();
    // The recorded time scale has to be in place before Frame starts the clock for this step.
    time.SetTimeScale(frame.timeScale);
    // A later StepFrames carries on from the replayed moment.
    manualRealTime = frame.realTime;
    Frame(frame.frameSeconds, frame.realTime);
}

// The real time is set before the pause because PauseChanged reports the time along with the new
// state. This sets the pause directly, past the window flags, so the next FollowPauseReasons
// decides it afresh from those.
void App::ReplayPause(bool pause, double realTime) {
    manualRealTime = realTime;
    time.SetRealTime(realTime);
    SetPaused(pause);
}

float App::PictureScaleFor(int width, int height, int designWidth, int designHeight) {
    if (width <= 0 || height <= 0 || designWidth <= 0 || designHeight <= 0) return 1.0f;
    const float larger = std::min(static_cast<float>(width) / static_cast<float>(designWidth),
                                  static_cast<float>(height) / static_cast<float>(designHeight));
    // Rounds to the nearest quarter and then limits the result. A 1000x2000 view of a 720x1280
    // design has ratios of 1.39 and 1.56; the smaller becomes 1.5, unless the maximum is lower.
    // Small changes of size therefore often leave the scale as it was.
    return std::clamp(std::round(larger * 4.0f) / 4.0f, 0.5f, MaxPictureScale);
}

App::OutputSize App::CappedOutputSize(int width, int height, int designWidth, int designHeight) {
    if (width <= 0 || height <= 0 || designWidth <= 0 || designHeight <= 0) return {width, height};
    // The same measure as the picture scale: the view's smaller ratio to the authored screen.
    const double ratio = std::min(static_cast<double>(width) / designWidth,
                                  static_cast<double>(height) / designHeight);
    if (ratio <= MaxPictureScale) return {width, height};
    // One factor serves both sides, which keeps the proportions up to rounding. At twice the
    // allowed ratio it is 0.5, and 2000x4000 becomes 1000x2000. Neither side falls below one
    // pixel.
    const double shrink = MaxPictureScale / ratio;
    return {std::max(1, static_cast<int>(std::floor(width * shrink + 0.5))),
            std::max(1, static_cast<int>(std::floor(height * shrink + 0.5)))};
}

void App::RefreshPictureScale() {
    resources->Sprites().SetPictureScale(PictureScaleFor(
        graphics->Width(), graphics->Height(), options.designWidth, options.designHeight));
}

void App::RefreshScreenSize() {
    // The picture scale and the scene are brought up to date before ScreenResized, so its
    // listeners already find the new size in both.
    if (graphics->RefreshSize()) {
        RefreshPictureScale();
        scene->SetScreenSize(
            {static_cast<float>(graphics->Width()), static_cast<float>(graphics->Height())});
        ScreenResized.Raise(graphics->Width(), graphics->Height());
    }
}

void App::LayOut() {
    // The size is settled first, so BeforeRender listeners lay out for the output about to be
    // drawn.
    RefreshScreenSize();
    BeforeRender.Raise();
}

void App::RenderFrame() { Draw(false); }

bool App::RenderFrameIfChanged() { return Draw(true); }

std::uint64_t App::FramesDrawn() const { return painter->FramesDrawn(); }

// The passes run in either mode; `onlyWhenChanged` matters only in EndFrame, which decides whether
// the frame is really drawn. The result tells Run whether there is anything to present.
bool App::Draw(bool onlyWhenChanged) {
    LayOut();
    const Camera* camera = scene->MainCamera();
    // A scene without a main camera is cleared to black, and the passes still run.
    painter->BeginFrame(camera != nullptr ? camera->BackgroundColor() : Color::Black());
    FrameContext frame{*scene, *painter, *textCache, *resources};
    pipeline->Render(frame);
    const bool drawn = painter->EndFrame(onlyWhenChanged);
    if (drawn && !firstFrameReported) {
        firstFrameReported = true;
        const auto elapsed = std::chrono::steady_clock::now() - options.startedAt;
        spdlog::info("First frame drawn {:.1f} ms after start",
                     std::chrono::duration<double, std::milli>(elapsed).count());
    }
    return drawn;
}

bool App::SaveScreenshot(const std::filesystem::path& file) {
    // Draws unconditionally, so the file shows the current scene even when nothing has changed
    // since the last frame.
    RenderFrame();
    try {
        graphics->SavePng(file);
    } catch (const std::runtime_error& error) {
        spdlog::error("{}", error.what());
        return false;
    }
    spdlog::info("Screenshot written to {}", file.string());
    return true;
}

void App::SetPaused(bool pause) {
    // Listeners, audio and scene hear only of real changes, so callers may report the same state
    // repeatedly.
    if (paused == pause) return;
    paused = pause;
    PauseChanged.Raise(pause, time.RealTimeSinceStartup());
    audio->SetPaused(pause);
    scene->SendApplicationPause(pause);
}

void App::SetViewHidden(bool hidden, double realNow) {
    viewHidden = hidden;
    // Set before the pause is worked out, so that a PauseChanged raised from here carries this
    // time.
    time.SetRealTime(realNow);
    FollowPauseReasons();
}

// One reason is enough to pause, and all must be gone to resume: regaining the focus while the
// window is still minimised changes nothing.
void App::FollowPauseReasons() { SetPaused(minimised || focusLost || inBackground || viewHidden); }

void App::CollectGarbage() { resources->UnloadUnused(); }

void App::PollEvents() {
    // The window's and the system's events first, however much input is queued behind them;
    // then at most a frame's budget of input, so a flood of touches spreads over frames
    // instead of stalling one. The pause follows what the events say once they are all read: a
    // focus lost and found again in one poll (a browser delivers both in the first frame after
    // its tab was away) is no pause.
    SDL_PumpEvents();
    SDL_Event event;
    bool pauseReasonChanged = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) > 0)
        pauseReasonChanged = HandleEvent(event) || pauseReasonChanged;
    // What exceeds the budget stays in SDL's queue for the next poll.
    for (int handled = 0;
         handled < MaxInputEventsPerFrame &&
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
         ++handled)
        pauseReasonChanged = HandleEvent(event) || pauseReasonChanged;
    if (pauseReasonChanged) FollowPauseReasons();
}

// Returns true when the pause may have to be worked out again. Every window event does so, even a
// mere resize, which is harmless because SetPaused ignores an unchanged state.
bool App::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Quit();
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            inBackground = true;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground = false;
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // What the window showed may be gone: the next frame is drawn anew.
                    painter->Invalidate();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised = false;
                    painter->Invalidate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusLost = false;
                    break;
                default:
                    break;
            }
            return true;
        default:
            input->HandleEvent(event, *graphics);
            return false;
    }
}

// The browser's loop is in WebMainLoop.cpp.
#ifndef __EMSCRIPTEN__
void App::WaitForNextFrame(double& nextFrame) const {
    // Frames are due on a fixed schedule, so a late wake-up shortens the next wait instead of
    // slowing the rate; after a stall longer than a frame the schedule starts again from now.
    const double period = 1.0 / targetFrameRate;
    const double now = RealClock();
    nextFrame += period;
    // At 60 frames a second a frame is due every 16.7 ms. If one was due at 116.7 ms and it is now
    // 118, there is no sleep and the next stays due at 133.3. If it is already 150, the schedule
    // restarts at 150 instead of rushing through the missed frames.
    if (nextFrame < now - period) nextFrame = now;
    if (nextFrame > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
}

int App::Run() {
    const double runStart = RealClock();
    double previous = runStart;
    double nextFrame = runStart;  // when the next frame is due
    while (!quitRequested) {
        const double frameStart = RealClock();
        PollEvents();
        if (quitRequested) break;
        // Tested before the pause branch, so the time limit also ends a paused run, at most about
        // 100 ms late.
        if (options.quitAfterSeconds && frameStart - runStart >= *options.quitAfterSeconds) break;
        if (paused) {
            // Passing no event object leaves the event in the queue for the next PollEvents, and
            // the timeout keeps the loop turning when none arrives.
            SDL_WaitEventTimeout(nullptr, 100);
            // Both clocks restart after each wait. Otherwise the first frame after a pause would
            // be as long as the pause, and the schedule would count as late.
            previous = RealClock();
            nextFrame = previous;
            time.SetRealTime(previous);
            continue;
        }
        // Measured from start to start, so drawing and waiting are part of the frame's length.
        Frame(static_cast<float>(frameStart - previous), frameStart);
        previous = frameStart;
        if (quitRequested) break;
        if (RenderFrameIfChanged()) graphics->Present();
        // A rate of zero means no limit, and this test also protects the division by the rate in
        // WaitForNextFrame.
        if (targetFrameRate > 0) WaitForNextFrame(nextFrame);
    }
    // Taken after the loop, so it shows the state in which the run ended; a failed save turns the
    // exit code into 1.
    if (options.screenshot && !SaveScreenshot(*options.screenshot)) return 1;
    return 0;
}
#endif

}  // namespace engine
