#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/BotAction.h"
#include "autoplay/PointerGesture.h"
#include "autoplay/ScreenReader.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/foundation/BigInteger.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace game {
namespace Gui {
class Window;
}
class MainController;
}  // namespace game

namespace autoplay {

// What the bot has done so far, for the pacing report.
struct BotActivity {
    int eggsCracked = 0;
    int mergesTried = 0;
    int mergesMade = 0;  // tried merges after which the pair was gone
    int boxesOpened = 0;
    int chestsCaught = 0;
    int creaturesBought = 0;
    int upgradesBought = 0;
    int planetsBought = 0;
    int windowsClosedByBackKey = 0;
    int stuckWindows = 0;    // windows the bot could not leave with several back presses
    int unansweredTaps = 0;  // eggs and boxes that stayed shut after several taps
};

// A tireless player. Every frame it looks at the screen and, at a human pace of game time,
// touches it: it answers whatever window is on top (accepts the privacy policy, buys in the
// shops, claims rewards, closes the rest), and on the field catches the chest, merges equal
// creatures, opens boxes, cracks eggs and taps creatures for coins; now and then it opens the
// creatures shop, the upgrades and the map. It acts only through pointer events and the back
// key, exactly as a finger and the phone's back button would; what it reads of the game (the
// balance, the loading state) it only reads.
class AutoplayBot final {
public:
    // Game seconds between two of the bot's actions when no pace is asked: a quick player,
    // about two touches a second.
    static constexpr double QuickActionInterval = 0.45;
    // Game seconds a drag from one creature to another takes.
    static constexpr double SwipeSeconds = 0.3;
    // Taps in a row on one spot of an egg or box after which the bot leaves the spot alone.
    static constexpr int TapsBeforeDeaf = 4;
    // Creatures are no longer bought once the next planet costs at most this much income.
    static constexpr double PlanetSavingSeconds = 15 * 60;

    // `actionInterval`: game seconds between two actions (the bot's pace).
    explicit AutoplayBot(engine::App& app, double actionInterval = QuickActionInterval);

    // Every touch and back press, as it goes down.
    engine::Event<const BotAction&> ActionTaken;
    // The window on top stayed open after several back presses (its name).
    engine::Event<const std::string&> WindowStuck;

    // Once per frame, after the frame's step: plays the next part of a touch, or decides one.
    void Step();
    const BotActivity& Activity() const { return activity; }

private:
    // Plays the gesture's next frame of pointer samples; forgets the gesture once it is over.
    void PlayGestureFrame();

    // Windows
    void AnswerWindow(game::Gui::Window& window);
    void BuyCreature(const engine::Node& window);
    void BuyUpgrades(const engine::Node& window);
    void UseMap(const engine::Node& window);
    void ChooseEra(const engine::Node& window);
    void Spin(const engine::Node& window);
    // Taps the first reachable node among `paths` under `root`; false when none is reachable.
    bool TapFirst(const engine::Node& root, std::initializer_list<std::string_view> paths);
    // Taps a reachable node under `root` named like a way out (Close, Ok, Claim, ...).
    bool TapWayOut(const engine::Node& root);
    void PressBack(const std::string& windowName);

    // Field
    void PlayField();
    bool OpenMenu(std::string_view path, double& dueAt, double interval);
    // Goes to an era whose full field waits for merges, or, with nothing to do here, to the
    // next era in turn.
    bool SwitchEra(const FieldSnapshot& field);
    // The first point not near a spot that ignored the bot's taps.
    std::optional<std::size_t> FirstLive(const std::vector<engine::Vector2>& points) const;
    void TapLive(engine::Vector2 point, const void* view);
    void NoteMergeOutcome();
    void FollowMergeTarget();

    void ScheduleNextAction();
    // `what` names the touched thing for the referee's log; `shownPrice` is the price text the
    // pressed button showed, `fieldObject` the egg or box touched.
    void Tap(engine::Vector2 position, std::string what,
             std::optional<std::string> shownPrice = std::nullopt,
             const void* fieldObject = nullptr);
    void Drag(engine::Vector2 from, engine::Vector2 to, std::string what);
    void Announce(std::string what, std::optional<std::string> shownPrice = std::nullopt,
                  const void* fieldObject = nullptr);
    // Each button once per visit of a window; `shownPrice` as for Tap.
    bool TapOnce(const engine::Node& node, std::optional<std::string> shownPrice = std::nullopt);
    game::MainController* Main() const;
    game::BigInteger SoftBalance() const;
    bool SavingForPlanet() const;
    // How many objects the shown field holds at most, as the world says; 0 before it is built.
    int FieldCapacity() const;
    double Now() const;

    engine::App& app;
    const double actionInterval;
    ScreenReader reader;
    BotActivity activity;
    std::optional<PointerGesture> gesture;
    double nextActionAt = 0;

    // The window on top and what the bot did in it during this visit.
    std::string windowName;
    int windowSteps = 0;
    int backPresses = 0;
    int scrolls = 0;
    int bought = 0;
    std::set<const engine::Node*> tapped;
    const engine::Node* planetToPlay = nullptr;       // bought on the map just now
    std::optional<game::BigInteger> nextPlanetPrice;  // the cheapest planet seen on the map

    // Menus are opened now and then, not on every free moment.
    double shopDueAt = 4;
    double upgradesDueAt = 30;
    double mapDueAt = 60;
    double missionsDueAt = 120;
    double rouletteDueAt = 90;
    double eraSwitchDueAt = 0;
    double eraIdleSwitchDueAt = 0;
    std::size_t eraTurn = 0;

    // A merge is checked right after the drag: when the dragged creature still stands there
    // its look is left alone for a while (the last creature of an era, a full next era).
    struct PendingMerge {
        const void* dragged;
        const void* target;
        const void* look;
    };
    std::optional<PendingMerge> pendingMerge;
    std::map<const void*, double> refusedUntil;
    std::size_t tapTurn = 0;
    struct DeafSpot {
        engine::Vector2 position;
        double until;
    };
    std::vector<DeafSpot> deafSpots;
    std::optional<engine::Vector2> lastLiveTap;
    int sameSpotTaps = 0;
};

}  // namespace autoplay
