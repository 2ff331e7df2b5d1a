/*
 * Feeds a recorded run back into an app: the saved values fill the store, then the steps become
 * calls on the app in recorded order until they run out, the app wants to quit or the frame limit
 * is reached.
 */
#include "game/replay/RunReplayer.h"

#include "engine/app/App.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

RunReplayer::RunReplayer(const RunRecording& played)
    : recording(played), udp(played.UdpAnswers()) {}

void RunReplayer::SeedStore(platform::PreferenceStore& store) const {
    for (const auto& [key, value] : recording.SavedValues()) {
        // A key recorded as absent is skipped, not erased, so the store must not already hold it.
        if (value) store.SetString(key, *value);
    }
}

std::size_t RunReplayer::Play(engine::App& app, std::optional<std::size_t> lastFrame) {
    std::size_t frames = 0;
    for (const RunRecording::Step& step : recording.Steps()) {
        // Tested before every step, so with a limit of 2 a pause or layout recorded after the
        // second frame is not played, and a limit of 0 plays nothing.
        if (app.QuitRequested() || (lastFrame && frames >= *lastFrame)) break;
        if (const auto* frame = std::get_if<engine::FrameInput>(&step)) {
            app.ReplayFrame(*frame);
            ++frames;
        } else if (const auto* pause = std::get_if<RunRecording::Pause>(&step)) {
            app.ReplayPause(pause->paused, pause->realTime);
        } else {
            app.LayOut();
        }
    }
    return frames;
}

}  // namespace game
