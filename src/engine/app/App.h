#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/FrameInput.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

union SDL_Event;

namespace engine {

class AudioDevice;
class ColliderRaycaster;
class ComponentRegistry;
class GraphicsDevice;
class Input;
class Painter;
class PointerDispatcher;
class RenderPipeline;
class Resources;
class Scene;
class TextTextureCache;
class UiRaycaster;
class UiRenderPass;
class WorldRenderPass;

// The running game: SDL, the window (or the headless renderer), audio, resources, input, the
// component registry and the one scene, built from a scene template. Run() drives frames on
// the real clock at the target frame rate; tests drive them with StepFrames on a manual clock.
// A frame: input to pointer handlers, the scene's step, then drawing. Pause and resume follow
// window minimising, focus, the app going to the background and the view being hidden; a paused
// app steps no frames.
class App final {
public:
    // Longest frame time given to the scene after a stall (a debugger, a slow disk), so that
    // motion does not jump; real time still counts every second. The manual clock is cut
    // too, so a caller stepping longer frames raises the time scale to make up for it.
    static constexpr float MaxFrameSeconds = 0.25f;
    // Time a frame gives to making sprites queued for warming up (at least one a frame).
    static constexpr std::chrono::milliseconds WarmUpPerFrame{2};
    // Input events handled in one frame at most; the rest wait for the next frames.
    static constexpr int MaxInputEventsPerFrame = 64;
    // Pictures pixels per authored pixel at most: beyond it a picture would not look sharper.
    static constexpr float MaxPictureScale = 2.0f;
    // The picture scale for an output size: how much larger than the authored screen it is, in
    // quarter steps (so that a window dragged larger remakes its pictures now and then, not at
    // every pixel), from a half to MaxPictureScale.
    static float PictureScaleFor(int width, int height, int designWidth, int designHeight);
    // An output size in pixels.
    struct OutputSize {
        int width = 0;
        int height = 0;
        bool operator==(const OutputSize&) const = default;
    };
    // The output to draw for a view of width x height pixels: the same shape, with at most
    // MaxPictureScale output pixels per authored pixel (beyond it the pictures would not look
    // sharper, only cost more), so a view that is larger is scaled up by whoever shows it (the
    // browser stretches its canvas). A view within the cap is drawn at its own pixels.
    static OutputSize CappedOutputSize(int width, int height, int designWidth, int designHeight);
    // CappedOutputSize for this app's authored screen.
    OutputSize CappedOutputSizeOf(int width, int height) const {
        return CappedOutputSize(width, height, options.designWidth, options.designHeight);
    }

    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    // Destroys the scene (its callbacks run) before anything it uses.
    ~App();

    // Builds the scene from this template now and again on every reload.
    void LoadScene(std::string sceneTemplatePath);
    // The real-time loop; returns the process exit code once Quit was asked (or the window
    // closed, or the asked seconds passed).
    int Run();
    // The manual clock: `count` frames of `frameSeconds` each, real time advancing as much.
    // A paused app only lets real time pass.
    void StepFrames(int count, float frameSeconds = 1.0f / 60.0f);
    // Plays one frame from a recording instead of the devices: its input, time step, real
    // clock and time scale as they were.
    void ReplayFrame(const FrameInput& frame);
    // Pauses or resumes as a recorded run did, with the real clock it read then.
    void ReplayPause(bool pause, double realTime);
    // Brings the output size and the layout up to date as drawing a frame does, without
    // drawing (a replay of a run that drew).
    void LayOut();
    // Draws the current state of the scene (tests and screenshots).
    void RenderFrame();
    // Draws the current state unless it asks exactly the drawing of the frame last drawn (a
    // still screen); true when it drew. Run draws and presents a frame only then.
    bool RenderFrameIfChanged();
    // Frames drawn so far (those left out as unchanged not counted).
    std::uint64_t FramesDrawn() const;
    // Draws the current state and writes it as PNG. False when it could not be written (the log
    // says why); the folder must exist.
    bool SaveScreenshot(const std::filesystem::path& file);

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Destroys everything in the scene at the end of this frame and builds it again.
    void ReloadScene() { reloadRequested = true; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate; }
    // Tells every component (OnApplicationPause) and holds the sound; repeated calls with the
    // same value do nothing.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    // The view the game draws into was hidden or shown between frames (a browser's tab put in
    // the background, its page left, frozen or shown again, where no frame runs to read an
    // event): pauses or resumes at once, at `realNow` on the real clock, so that the pause
    // spans the time the view was away.
    void SetViewHidden(bool hidden, double realNow);
    // Seconds on the real clock since the app started (not the manual clock of StepFrames).
    double RealClock() const;
    bool IsDevelopmentRun() const { return options.development; }
    bool IsHeadless() const { return options.headless; }
    bool CanQuit() const { return options.canQuit; }
    // Drops cached resources nobody holds; may free nothing.
    void CollectGarbage();

    Scene& GetScene() { return *scene; }
    Time& GetTime() { return time; }
    Resources& GetResources() { return *resources; }
    ComponentRegistry& Components() { return *registry; }
    GraphicsDevice& Graphics() { return *graphics; }
    AudioDevice& Audio() const { return *audio; }
    Input& GetInput() { return *input; }
    PointerDispatcher& Pointer() { return *pointer; }
    RenderPipeline& Pipeline() { return *pipeline; }
    WorldRenderPass& WorldPass() { return *worldPass; }
    TextTextureCache& TextCache() { return *textCache; }

    // After each scene build (the first and every reload).
    Event<> SceneLoaded;
    // At the end of every frame's step, before a reload asked in it (saves asked during the
    // frame are handed over here, once).
    Event<> FrameEnded;
    // Each time a frame is about to be drawn, after the frame's step (UI layout runs here).
    Event<> BeforeRender;
    // The output size changed (width, height in pixels).
    Event<int, int> ScreenResized;
    // A frame took its input from outside, before anything reacts to it (a recorder keeps it).
    Event<const FrameInput&> FrameInputTaken;
    // The app paused (true) or resumed, at this real time (a recorder keeps it).
    Event<bool, double> PauseChanged;

private:
    void Frame(float frameSeconds, double realNow);
    bool Draw(bool onlyWhenChanged);
    void PollEvents();
    // Pauses while any reason to pause holds (minimised, unfocused, in the background, hidden).
    void FollowPauseReasons();
    // True when the event changed a reason to pause.
    bool HandleEvent(const SDL_Event& event);
    void BuildScene();
    void RefreshScreenSize();
    void RefreshPictureScale();
    // Sleeps until `nextFrame` moved one frame on.
    void WaitForNextFrame(double& nextFrame) const;

    AppOptions options;
    Time time;
    bool sdlStarted = false;
    std::unique_ptr<GraphicsDevice> graphics;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<Input> input;
    std::unique_ptr<PointerDispatcher> pointer;
    std::unique_ptr<ColliderRaycaster> colliderRaycaster;
    std::unique_ptr<UiRaycaster> uiRaycaster;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<TextTextureCache> textCache;
    std::unique_ptr<RenderPipeline> pipeline;
    std::unique_ptr<WorldRenderPass> worldPass;
    std::unique_ptr<UiRenderPass> uiPass;
    std::unique_ptr<Scene> scene;
    std::string sceneTemplate;
    bool quitRequested = false;
    bool reloadRequested = false;
    bool paused = false;
    bool minimised = false;
    bool focusLost = false;
    bool inBackground = false;
    bool viewHidden = false;
    bool firstFrameReported = false;
    int targetFrameRate = 60;
    double manualRealTime = 0;
    std::uint64_t clockStart = 0;
};

}  // namespace engine
