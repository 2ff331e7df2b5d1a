#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/BotAction.h"
#include "autoplay/MoneyWatch.h"
#include "autoplay/RefereeFailure.h"
#include "autoplay/ScreenChecks.h"
#include "autoplay/WorldWatch.h"

namespace engine {
class App;
}

namespace game::Gui {
class Window;
}

namespace autoplay {

// How the referee judges a run and where it keeps its evidence.
struct RefereeOptions {
    // Stop the run at the first broken rule (`--autoplay-strict`).
    bool strict = false;
    // Where the screenshots of failures go ("referee-001-money.price.png", ...).
    std::filesystem::path evidenceFolder = ".";
    // Milliseconds of the game's own work (the process's CPU time) one frame's step may take
    // once start-up is over.
    double frameBudgetMilliseconds = 250;
};

// Watches the game while the bot plays it and judges what it sees, every frame: the money
// (MoneyWatch), the world (WorldWatch), the screens (ScreenChecks, once a screen has settled),
// that the window on top can be left and no window opens under the loader or a dialog, and
// time (the in-game clock never goes back, no frame step over the budget after start-up). Each
// failure is logged once with the game time and the bot's last actions, the first few of each
// rule with a screenshot, and counted for the report.
class Referee final {
public:
    // Game seconds a screen stays unchanged before its layout is judged (windows slide in).
    static constexpr double ScreenSettleSeconds = 1.5;
    // Game seconds between two looks at the field's own screen.
    static constexpr double FieldScreenInterval = 20;
    // Game seconds after the start in which frame steps are not timed (start-up, first pictures).
    static constexpr double StartUpSeconds = 10;
    static constexpr int ScreenshotsPerRule = 3;
    static constexpr std::size_t ActionsKept = 8;

    Referee(engine::App& app, RefereeOptions options);

    void NoteAction(const BotAction& action);
    void NoteStuckWindow(const std::string& windowName);
    // After each frame's step, with the wall milliseconds it took and the milliseconds of CPU
    // time the process spent in it. A step over the budget on the wall clock only is the machine
    // holding the game back (other programs, swapping): it is logged, not counted.
    void Check(double frameMilliseconds, double frameCpuMilliseconds);
    // Counts and logs one failure (once per distinct failure in a run).
    void Report(const RefereeFailure& failure);

    int FailureCount() const { return failureCount; }
    const std::map<std::string, int>& FailuresByRule() const { return failuresByRule; }
    const std::vector<RefereeFailure>& Failures() const { return failures; }
    // Strict and something failed: the run should stop.
    bool ShouldStop() const { return options.strict && failureCount > 0; }
    // The report's section: the count of each rule broken, or that none was.
    std::string ReportText() const;

private:
    void CheckTime(double frameMilliseconds, double frameCpuMilliseconds, bool loading,
                   std::vector<RefereeFailure>& found);
    void CheckWindowOrder(std::vector<RefereeFailure>& found);
    void CheckScreenWhenSettled(bool loading, std::vector<RefereeFailure>& found);
    std::string LastActions() const;

    engine::App& app;
    RefereeOptions options;
    MoneyWatch money;
    WorldWatch world;
    ScreenChecks screens;
    std::deque<BotAction> lastActions;
    std::set<std::string> reported;
    std::vector<RefereeFailure> failures;
    std::map<std::string, int> failuresByRule;
    int failureCount = 0;

    long long lastClockTicks = -1;
    std::set<const game::Gui::Window*> windowsSeen;
    std::string screenShown = "-";
    double screenShownSince = 0;
    bool screenJudged = false;
};

}  // namespace autoplay
