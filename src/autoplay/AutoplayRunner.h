#pragma once

#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/PacingRecorder.h"
#include "autoplay/Referee.h"

namespace engine {
class App;
}

namespace autoplay {

// Runs the game for `--autoplay`: steps frames of `timeScale / 60` game seconds each (every
// update runs; only the drawing of frames nobody sees is left out when headless), lets the bot
// play after each, records the pacing, has the referee judge the frame, and at the end prints
// the pacing report with the referee's count, writes it and draws its chart. In a window it
// shows every frame at 60 a second. Strict, the first broken rule ends the run.
class AutoplayRunner final {
public:
    AutoplayRunner(engine::App& app, AutoplayOptions options);

    // Plays until the asked game minutes have passed, the app is asked to quit or a strict
    // referee saw a rule broken; writes the report and the chart. Returns the process exit code:
    // 0, or 3 when a strict referee stopped the run.
    int Run();
    const PacingRecord& Record() const { return recorder.Record(); }
    const BotActivity& Activity() const { return bot.Activity(); }
    const Referee& Judge() const { return referee; }
    std::string ReportText() const;

private:
    void WriteOutputs();

    engine::App& app;
    AutoplayOptions options;
    AutoplayBot bot;
    PacingRecorder recorder;
    Referee referee;
    engine::Subscription actionTaken;
    engine::Subscription windowStuck;
};

}  // namespace autoplay
