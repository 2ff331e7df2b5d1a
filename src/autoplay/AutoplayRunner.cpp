/*
 * Plays the game frame by frame and turns what happened into a report and a chart. Run drives the
 * loop: the app steps, the bot acts on the result, the recorder samples it and the referee judges
 * it, in that order. The bot's events reach the referee through two subscriptions held for the
 * runner's lifetime. When the loop ends, by time, by request or by a strict stop, the same closing
 * steps fill in the record and write the outputs.
 */
#include "autoplay/AutoplayRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "autoplay/PacingChart.h"
#include "autoplay/PacingReport.h"
#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"

namespace autoplay {

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

namespace {

// Failure evidence goes to the report's own folder. A bare "pacing-report.txt" has an empty parent
// path, so "." stands in for it; "out/report.txt" gives "out".
RefereeOptions RefereeOptionsOf(const AutoplayOptions& options) {
    const std::filesystem::path folder = options.reportFile.parent_path();
    return {.strict = options.strict,
            .evidenceFolder = folder.empty() ? std::filesystem::path(".") : folder,
            .frameBudgetMilliseconds = options.frameBudgetMilliseconds};
}

}  // namespace

// The parameter has been moved from once the options member is built, so the later initialisers
// read this->options. The subscriptions are declared after the bot and the referee, so they are
// destroyed first and no event reaches a dead referee. Their lambdas hold this, so the runner must
// stay where it was built.
AutoplayRunner::AutoplayRunner(engine::App& app, AutoplayOptions options)
    : app(app),
      options(std::move(options)),
      bot(app, this->options.actionInterval),
      referee(app, RefereeOptionsOf(this->options)),
      actionTaken(bot.ActionTaken.Subscribe(
          [this](const BotAction& action) { referee.NoteAction(action); })),
      windowStuck(bot.WindowStuck.Subscribe(
          [this](const std::string& windowName) { referee.NoteStuckWindow(windowName); })) {}

int AutoplayRunner::Run() {
    // A time scale of 1 gives 1/60 s a frame; 30 gives 0.5 s.
    const float frameSeconds = options.timeScale / 60.0f;
    // Frames longer than the engine's cut are made up by its time scale, so both the frame
    // time and the in-game clock (which follows real time) run `timeScale` times faster.
    const float scaleMakingUp = frameSeconds / std::min(frameSeconds, engine::App::MaxFrameSeconds);
    // Compared with the recorder's game seconds, not with wall time: 10 minutes are 600.
    const double gameSeconds = options.gameMinutes * 60;
    spdlog::info("Autoplay: {:g} game minutes at time scale {:g}", options.gameMinutes,
                 options.timeScale);
    const Clock::time_point started = Clock::now();
    Clock::time_point nextShown = started;
    // Without a limit the empty optional makes this false, so the wall clock never ends the run.
    const auto outOfTime = [&] {
        return options.quitAfterSeconds &&
               std::chrono::duration<double>(Clock::now() - started).count() >=
                   *options.quitAfterSeconds;
    };
    // The conditions are tested before each frame, so zero game minutes play none and still write
    // a report.
    while (Record().gameSeconds < gameSeconds && !app.QuitRequested() && !outOfTime()) {
        // Start-up waits for the network and the store on the wall clock, as on a phone: it
        // runs at 60 frames a wall second, so the in-game clock does not race ahead meanwhile.
        const game::MainController* before = app.GetScene().FindComponent<game::MainController>();
        // A missing controller counts as loading here, before the step; after the step it is an
        // error.
        const bool loading = before == nullptr || before->IsLoading();
        const Clock::time_point frameStart = Clock::now();
        // Processor time is taken beside the wall time, so the referee gets both figures for the
        // same step.
        const std::clock_t frameCpuStart = std::clock();
        app.GetTime().SetTimeScale(loading ? 1.0f : scaleMakingUp);
        app.StepFrames(1, loading ? 1 / 60.0f : frameSeconds);
        // Found again: a reload during the frame builds a new one.
        const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
        if (main == nullptr) throw std::runtime_error("Autoplay: the scene has no main component");
        // Measured before the bot acts and before any drawing or sleeping, so the figures cover
        // the step alone.
        const double stepMilliseconds = MillisecondsSince(frameStart);
        const double stepCpuMilliseconds =
            1000.0 * static_cast<double>(std::clock() - frameCpuStart) / CLOCKS_PER_SEC;
        bot.Step();
        // Recording comes before judging, so the frame that breaks a rule is still in the record.
        recorder.Observe(*main, frameSeconds, stepMilliseconds);
        referee.Check(stepMilliseconds, stepCpuMilliseconds);
        if (referee.ShouldStop()) break;
        // Headless play after loading skips this block and runs as fast as the machine allows.
        if (options.drawEveryFrame || loading) {
            if (options.drawEveryFrame) {
                app.RenderFrame();
                app.Graphics().Present();
            }
            // 60 frames a second on the wall clock; after a stall the schedule starts anew.
            nextShown = std::max(nextShown + std::chrono::microseconds(16667),
                                 Clock::now() - std::chrono::microseconds(16667));
            std::this_thread::sleep_until(nextShown);
        }
    }
    // Taken before the outputs are written, so drawing the chart does not count as playing time.
    recorder.SetWallSeconds(MillisecondsSince(started) / 1000);
    if (const game::MainController* main = app.GetScene().FindComponent<game::MainController>()) {
        recorder.NoteFieldsAtEnd(*main);
    }
    WriteOutputs();
    // Asked again after the outputs, so a strict stop leaves a full report too. Reading the first
    // failure relies on ShouldStop being true only when there is one.
    if (referee.ShouldStop()) {
        spdlog::error("Autoplay: stopped by the strict referee: {}",
                      referee.Failures().front().detail);
        return 3;
    }
    return 0;
}

std::string AutoplayRunner::ReportText() const {
    return PacingReport::Text(Record(), Activity(), options) + referee.ReportText();
}

void AutoplayRunner::WriteOutputs() {
    const std::string text = ReportText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (!options.reportFile.empty()) {
        std::ofstream file(options.reportFile);
        file << text;
        // The stream's state is checked after writing, so a file that did not open and a failed
        // write end in the same message.
        if (!file) {
            spdlog::error("Autoplay: cannot write the report to {}", options.reportFile.string());
        } else {
            spdlog::info("Autoplay: report written to {}", options.reportFile.string());
        }
    }
    if (!options.chartFile.empty()) {
        PacingChart chart(Record());
        // A chart that cannot be drawn is only logged: the report is already out and the exit code
        // stays as the play decided it.
        try {
            chart.Save(app, options.chartFile);
        } catch (const std::exception& error) {
            spdlog::error("Autoplay: cannot write the chart: {}", error.what());
        }
    }
}

}  // namespace autoplay
