#pragma once

#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/PacingRecorder.h"

namespace engine {
class App;
}

namespace autoplay {

// Runs the game for `--autoplay`: steps frames of `timeScale / 60` game seconds each (every
// update runs; only the drawing of frames nobody sees is left out when headless), lets the bot
// play after each, records the pacing, and at the end prints the pacing report, writes it and
// draws its chart. In a window it shows every frame at 60 a second.
class AutoplayRunner final {
public:
    AutoplayRunner(engine::App& app, AutoplayOptions options);

    // Plays until the asked game minutes have passed or the app is asked to quit; writes the
    // report and the chart. Returns the process exit code.
    int Run();
    const PacingRecord& Record() const { return recorder.Record(); }
    const BotActivity& Activity() const { return bot.Activity(); }
    std::string ReportText() const;

private:
    void WriteOutputs();

    engine::App& app;
    AutoplayOptions options;
    AutoplayBot bot;
    PacingRecorder recorder;
};

}  // namespace autoplay
