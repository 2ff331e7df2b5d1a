/*
 * Feeds SDL events to a headless app and checks what becomes of them: pausing, the back key,
 * quitting and pointer samples, with a test of screenshots at the end. Push puts events into SDL's
 * own queue and StepFrames reads them, so the tests push first, step next and look last.
 * SetViewHidden is the exception: it takes effect in the call itself, without a frame.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/ScopedLogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessApp.h"

namespace {

// Records the pause calls in order, true for a pause and false for a resume, and counts the frames
// that reached the scene's components. Comparing the whole list also catches a call that came
// twice or should not have come.
class PauseListener : public engine::Component {
public:
    std::vector<bool> pauses;
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// SDL copies the event into its queue, so the parameter may go away afterwards. The result is 1
// only when the event was queued; one dropped by an event filter gives 0 and fails here too.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event OfType(Uint32 type) {
    // The empty braces zero the fields that a test does not set.
    SDL_Event event{};
    event.type = type;
    return event;
}

class AppEventsTest : public ::testing::Test {
protected:
    engine::App app{testing_support::HeadlessOptions()};
    // Declared after app because its initialiser needs the app's scene; members are built in the
    // order they are declared.
    PauseListener& listener = app.GetScene().CreateNode("Listener").AddComponent<PauseListener>();
};

TEST_F(AppEventsTest, GoingToTheBackgroundPausesAndComingBackResumes) {
    app.StepFrames(1);
    Push(OfType(SDL_APP_WILLENTERBACKGROUND));
    app.StepFrames(30);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(listener.updates, 1) << "no frames while in the background";
    // One frame before the pause and 30 during it make 31 sixtieths of a second, although the
    // listener was updated only once.
    EXPECT_NEAR(app.GetTime().RealTimeSinceStartup(), 31.0 / 60.0, 1e-6) << "real time goes on";
    Push(OfType(SDL_APP_DIDENTERFOREGROUND));
    app.StepFrames(1);
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener.updates, 2);
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event = OfType(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

TEST_F(AppEventsTest, PauseFollowsWhatAPollSaysOnceAllItsEventsAreRead) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        bool pauses;
        std::vector<SDL_Event> undo;  // back to a running app for the next case
    };
    const SDL_Event focusLost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const SDL_Event focusGained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    const SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const SDL_Event restored = WindowEvent(SDL_WINDOWEVENT_RESTORED);
    // Focus and minimising are undone by separate events, so the case that ends with both has to
    // send both back.
    const Case cases[] = {
        // A browser hands both to the first frame after its tab was away.
        {"focus lost and found again", {focusLost, focusGained}, false, {}},
        {"to the background and back",
         {OfType(SDL_APP_WILLENTERBACKGROUND), OfType(SDL_APP_DIDENTERFOREGROUND)},
         false,
         {}},
        {"minimised", {minimised}, true, {restored}},
        {"focus lost, then minimised", {focusLost, minimised}, true, {restored, focusGained}},
        {"minimised and restored, focus lost",
         {minimised, restored, focusLost},
         true,
         {focusGained}},
    };
    app.StepFrames(1);
    for (const Case& c : cases) {
        // The resume caused by the previous case's undo is in the list by now and must not count
        // for this one.
        listener.pauses.clear();
        // All events of a case are queued before the single step, so one poll reads them together.
        // Losing and regaining focus must then leave no call at all, not a pause followed by a
        // resume.
        for (const SDL_Event& event : c.events) Push(event);
        app.StepFrames(1);
        EXPECT_EQ(listener.pauses, c.pauses ? std::vector<bool>{true} : std::vector<bool>{})
            << c.what;
        EXPECT_EQ(app.IsPaused(), c.pauses) << c.what;
        for (const SDL_Event& event : c.undo) Push(event);
        app.StepFrames(1);
        // An app that is still paused would spoil the following cases, so the test ends here
        // instead of going on.
        ASSERT_FALSE(app.IsPaused()) << "after " << c.what;
    }
}

TEST_F(AppEventsTest, AHiddenViewPausesAtOnceAndNoWindowEventResumesItUntilShown) {
    app.StepFrames(1);
    // The second argument is the real time in seconds: the clock reads 1.0 right after this call
    // and 31.0 right after the one that shows the view again.
    app.SetViewHidden(true, 1.0);
    EXPECT_TRUE(app.IsPaused()) << "at once, with no frame in between";
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true}));
    EXPECT_DOUBLE_EQ(app.GetTime().RealTimeSinceStartup(), 1.0) << "the pause starts then";
    // A browser's window events arrive in a later frame, while the view may still be hidden.
    Push(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    // Regaining focus resumes an app that was paused for losing it, but must not do so while the
    // view is hidden.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    app.StepFrames(10);
    EXPECT_TRUE(app.IsPaused());
    app.SetViewHidden(false, 31.0);
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(app.GetTime().RealTimeSinceStartup(), 31.0) << "resumed on the real clock";
    Push(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    app.StepFrames(1);
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false})) << "shown late: nothing more";
}

TEST_F(AppEventsTest, EscapeIsTheBackKeyForOneFrameAndClosingQuits) {
    SDL_Event key = OfType(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    app.StepFrames(1);
    EXPECT_TRUE(app.GetInput().BackKeyPressed());
    app.StepFrames(1);
    EXPECT_FALSE(app.GetInput().BackKeyPressed()) << "read during one frame only";
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    app.StepFrames(1);
    EXPECT_TRUE(app.GetInput().BackKeyPressed()) << "Android back";

    Push(OfType(SDL_QUIT));
    app.StepFrames(1);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(AppEventsTest, MouseAndTouchBecomeOnePointerWithYUp) {
    // Five events are pushed and two samples are expected: the mouse press and the first finger's
    // press. The three others must leave no trace.
    SDL_Event down = OfType(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    Push(down);
    SDL_Event synthetic = down;  // made from a touch; the finger event itself counts
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    Push(synthetic);
    SDL_Event finger = OfType(SDL_FINGERMOTION);
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);  // no finger is down: ignored
    SDL_Event fingerDown = OfType(SDL_FINGERDOWN);
    fingerDown.tfinger.fingerId = 7;
    fingerDown.tfinger.x = 0.5f;
    fingerDown.tfinger.y = 0.25f;
    Push(fingerDown);
    SDL_Event otherFinger = fingerDown;
    otherFinger.tfinger.fingerId = 8;
    Push(otherFinger);  // a second finger: ignored

    engine::Input& input = app.GetInput();
    // Pumping without stepping: StepFrames reads the events, then the frame takes the samples;
    // read them here through a paused step so no dispatcher consumes them first.
    app.SetPaused(true);
    app.StepFrames(1);
    const std::vector<engine::Input::PointerSample> samples = input.TakePointerSamples();
    app.SetPaused(false);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].phase, engine::Input::Phase::Down);
    EXPECT_FALSE(samples[0].touch);
    // SDL counts y from the top and the engine from the bottom, so 200 on a screen 960 high
    // becomes 760.
    EXPECT_EQ(samples[0].position, (engine::Vector2{100, 960 - 200}));
    EXPECT_TRUE(samples[1].touch);
    // SDL gives finger positions as fractions of the window: 0.5 of 540 is 270, and 0.25 of 960 is
    // 240 from the top, which is 720 from the bottom.
    EXPECT_EQ(samples[1].position, (engine::Vector2{270, 720}));
}

TEST_F(AppEventsTest, AFloodOfInputIsSpreadOverFramesAndClosingIsNotKeptWaiting) {
    constexpr int Flood = 3000;
    const auto pushFlood = [] {
        for (int index = 0; index < Flood; ++index) {
            SDL_Event motion = OfType(SDL_MOUSEMOTION);
            motion.motion.x = index % 540;
            motion.motion.y = 100;
            Push(motion);
        }
    };
    const auto waiting = [] {
        // Peeking with no buffer counts the queued motion events and leaves them in the queue.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    };
    pushFlood();
    app.StepFrames(1);
    EXPECT_EQ(waiting(), Flood - engine::App::MaxInputEventsPerFrame);
    int frames = 1;
    // The bound on frames ends the loop even if a step takes nothing from the queue.
    while (waiting() > 0 && frames < Flood) {
        app.StepFrames(1);
        ++frames;
    }
    // This is a division rounded up, as the last frame may take fewer events. With a limit of 64,
    // for example, 3000 events would need (3000 + 63) / 64 = 47 frames.
    EXPECT_EQ(frames, (Flood + engine::App::MaxInputEventsPerFrame - 1) /
                          engine::App::MaxInputEventsPerFrame);

    pushFlood();
    // The quit event stands behind 3000 motions, more than one frame takes, so reading strictly in
    // order would reach it only some frames later.
    Push(OfType(SDL_QUIT));
    app.StepFrames(1);
    EXPECT_TRUE(app.QuitRequested()) << "the window's close is handled in the first frame";
    // The rest of the flood is still queued; it is dropped so that it does not reach whatever
    // reads SDL's queue next.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(AppEventsTest, AScreenshotThatCannotBeWrittenIsReportedAndMakesNoFolder) {
    const auto missing = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "no-such-folder";
    // A folder left by an earlier run would make the check below fail for the wrong reason.
    std::filesystem::remove_all(missing);
    engine::ScopedLogCapture log;
    // On Linux /dev/full can be opened, but writing to it fails for lack of space, so the error
    // has to be noticed on writing and not on opening.
    EXPECT_FALSE(app.SaveScreenshot("/dev/full"));
    EXPECT_TRUE(log.Contains(spdlog::level::err,
                             "Cannot write the screenshot /dev/full: No space left on device"));
    EXPECT_FALSE(app.SaveScreenshot(missing / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(log.Contains(spdlog::level::info, "Screenshot written to /dev/full"));
    const auto written = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "AppEventsShot.png";
    EXPECT_TRUE(app.SaveScreenshot(written));
    EXPECT_GT(std::filesystem::file_size(written), 100u);
}

}  // namespace
