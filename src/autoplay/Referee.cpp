/*
 * Judges the running game frame by frame and keeps evidence of broken rules. Check gathers
 * failures from the money and world checkers, from its own time and window checks, and from the
 * screen checks once a screen has settled, then passes them to Report. Report drops repeats,
 * counts, logs and takes screenshots. NoteAction feeds the recent bot actions to the log lines and
 * to two of the checkers, and ReportText sums up the counts.
 */
#include "autoplay/Referee.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "autoplay/PacingReport.h"
#include "autoplay/ScreenReader.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/MainController.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/GuiController.h"
#include "game/time/LastIngameTimeProvider.h"

namespace autoplay {

namespace {

// Windows that stay on screen under everything the player opens; the loader covers them.
bool IsScreenPanel(const std::string& name) {
    return name == "TopPanel" || name == "EraPanel" || name == "MoneyIncomePanel";
}

// A window without a canvas is ranked at 0.
int SortingOrder(game::Gui::Window& window) {
    const engine::Canvas* canvas = window.Canvas();
    return canvas != nullptr ? canvas->EffectiveSortingOrder() : 0;
}

}  // namespace

Referee::Referee(engine::App& app, RefereeOptions options)
    : app(app), options(std::move(options)), money(app), world(app), screens(app) {}

// Keeps the latest ActionsKept actions, dropping the oldest, and passes each on to the money and
// world checkers.
void Referee::NoteAction(const BotAction& action) {
    lastActions.push_back(action);
    if (lastActions.size() > ActionsKept) lastActions.pop_front();
    money.NoteAction(action);
    world.NoteAction(action);
}

void Referee::NoteStuckWindow(const std::string& windowName) {
    Report({"screen.cannotLeave",
            windowName + " stays open after its way-out buttons and several back presses"});
}

void Referee::Check(double frameMilliseconds, double frameCpuMilliseconds) {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    const bool loading = main == nullptr || main->IsLoading();
    // Failures are collected first and reported after the checks have run, so logging and
    // screenshots do not come between two checks.
    std::vector<RefereeFailure> found;
    money.Check(app.GetTime().TimeSinceStart(), found);
    world.Check(found);
    CheckTime(frameMilliseconds, frameCpuMilliseconds, loading, found);
    CheckWindowOrder(found);
    CheckScreenWhenSettled(loading, found);
    for (const RefereeFailure& failure : found) Report(failure);
}

void Referee::CheckTime(double frameMilliseconds, double frameCpuMilliseconds, bool loading,
                        std::vector<RefereeFailure>& found) {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    if (main != nullptr && !loading && main->TimeProvider() != nullptr) {
        const long long ticks = main->TimeProvider()->Time().Ticks();
        // A negative lastClockTicks means there is nothing to compare with. A tick is a
        // ten-millionth of a second, so a drop of 5,000,000 is reported as 0.500 s.
        if (lastClockTicks >= 0 && ticks < lastClockTicks) {
            found.push_back(
                {"time.clockBack", fmt::format("the in-game clock went back by {:.3f} s",
                                               static_cast<double>(lastClockTicks - ticks) / 1e7)});
        }
        // Stored even after a step back, so one jump is reported once and not on every frame until
        // the clock has caught up.
        lastClockTicks = ticks;
    }
    if (loading || app.GetTime().TimeSinceStart() <= StartUpSeconds ||
        frameMilliseconds <= options.frameBudgetMilliseconds) {
        return;
    }
    // Wall time over the budget is a failure only if the processor time is over it too. With a
    // budget of 50 ms, a step of 80 ms with 70 ms of work fails, while 80 ms with 10 ms of work
    // just logs a warning.
    if (frameCpuMilliseconds > options.frameBudgetMilliseconds) {
        found.push_back({"time.frameBudget",
                         fmt::format("a frame step took {:.1f} ms ({:.1f} ms of work), over the "
                                     "budget of {:g} ms",
                                     frameMilliseconds, frameCpuMilliseconds,
                                     options.frameBudgetMilliseconds)});
    } else {
        spdlog::warn(
            "Referee: a frame step took {:.1f} ms but only {:.1f} ms of work: the machine held "
            "the game back; not counted against the budget of {:g} ms",
            frameMilliseconds, frameCpuMilliseconds, options.frameBudgetMilliseconds);
    }
}

void Referee::CheckWindowOrder(std::vector<RefereeFailure>& found) {
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    const game::GuiController* facade = main != nullptr ? main->GetGuiController() : nullptr;
    std::set<const game::Gui::Window*> now;
    if (stack == nullptr || facade == nullptr) {
        // Forgetting the windows makes those open when both controllers are back count as newly
        // opened.
        windowsSeen.clear();
        return;
    }
    std::vector<game::Gui::Window*> open;
    for (game::Gui::Window* window : stack->ActiveWindows()) {
        if (!window->IsClosed() && window->GetNode().ActiveInHierarchy()) open.push_back(window);
    }
    for (game::Gui::Window* window : open) {
        // Collected in a separate set, so windowsSeen still describes the previous check while
        // this loop runs. Two windows that open together therefore do not count as covering each
        // other.
        now.insert(window);
        if (windowsSeen.contains(window) || IsScreenPanel(window->GetNode().Name())) continue;
        // A window that opens under the loader or under an open dialog is hidden or dimmed
        // behind it, and cannot be touched.
        for (game::Gui::Window* cover : open) {
            if (cover == window || !windowsSeen.contains(cover)) continue;
            const bool covers =
                cover->GetNode().Name() == "LoaderWindow" || facade->IsDialogWindow(*cover);
            // Only a strictly higher order counts: a dialog at 20 covers a window at 10, but not
            // one at 20.
            if (covers && SortingOrder(*cover) > SortingOrder(*window)) {
                found.push_back({"screen.underCover",
                                 fmt::format("{} opened under {}", window->GetNode().Name(),
                                             cover->GetNode().Name())});
            }
        }
    }
    // Closed windows drop out here, so one that is opened again is checked again.
    windowsSeen = std::move(now);
}

void Referee::CheckScreenWhenSettled(bool loading, std::vector<RefereeFailure>& found) {
    if (loading) {
        // This marker differs from the empty name of a screen without a window, so the first check
        // after loading sees a change and restarts the settling time.
        screenShown = "-";
        return;
    }
    const double now = app.GetTime().TimeSinceStart();
    ScreenReader reader(app);
    const game::Gui::Window* top = reader.TopWindow();
    const std::string shown = top != nullptr ? ScreenReader::WindowName(*top) : "";
    if (shown != screenShown) {
        screenShown = shown;
        screenShownSince = now;
        screenJudged = false;
    }
    // With no window on top the name may stay empty for long, so this screen is judged again every
    // FieldScreenInterval, after settling anew. A named window is judged once for as long as it
    // stays on top.
    if (shown.empty() && screenJudged && now - screenShownSince >= FieldScreenInterval) {
        screenShownSince = now;
        screenJudged = false;
    }
    if (screenJudged || now - screenShownSince < ScreenSettleSeconds) return;
    screenJudged = true;
    for (RefereeFailure& failure : screens.Run()) found.push_back(std::move(failure));
}

void Referee::Report(const RefereeFailure& failure) {
    // The rule and its detail together form the key, so the same failure lasting many frames is
    // reported once. A detail with other numbers in it, such as another frame time, counts as a
    // new failure.
    if (!reported.insert(failure.invariant + "|" + failure.detail).second) return;
    ++failureCount;
    const int count = ++failuresByRule[failure.invariant];
    failures.push_back(failure);
    const std::string when = PacingReport::GameTime(app.GetTime().TimeSinceStart());
    spdlog::error("Referee: {} at {}: {}; the bot's last actions: {}", failure.invariant, when,
                  failure.detail, LastActions());
    // Past the limit a rule's failures are still counted and logged; just the pictures stop.
    if (count > ScreenshotsPerRule) return;
    // The running number comes first, so files sort in the order of the failures: the seventh
    // starts with referee-007.
    const std::filesystem::path shot =
        options.evidenceFolder /
        fmt::format("referee-{:03}-{}.png", failureCount, failure.invariant);
    // A screenshot that cannot be written is logged and the run goes on, as the failure itself is
    // already recorded.
    try {
        app.SaveScreenshot(shot);
        spdlog::error("Referee: the screen at that moment is {}", shot.string());
    } catch (const std::exception& error) {
        spdlog::error("Referee: cannot keep the screen: {}", error.what());
    }
}

// Joins the kept actions from oldest to newest, each with its game time.
std::string Referee::LastActions() const {
    if (lastActions.empty()) return "none";
    std::string text;
    for (const BotAction& action : lastActions) {
        if (!text.empty()) text += "; ";
        text += PacingReport::GameTime(action.gameSeconds) + " " + action.what;
    }
    return text;
}

// The totals count distinct failures, after Report has dropped the repeats. Without any, the text
// is a single line; otherwise a line per broken rule follows.
std::string Referee::ReportText() const {
    std::string text =
        fmt::format("Referee: {} failure{}", failureCount, failureCount == 1 ? "" : "s");
    if (failureCount == 0) return text + " (every rule held)\n";
    text += ":\n";
    for (const auto& [rule, count] : failuresByRule) {
        text += fmt::format("  {}: {}\n", rule, count);
    }
    return text;
}

}  // namespace autoplay
