#include "autoplay/AutoplayBot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "autoplay/BotChoices.h"
#include "autoplay/ScreenChecks.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/app/MainController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/Gui/Window.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/EraButtonControl.h"
#include "game/screens/PlanetControl.h"
#include "game/screens/SelectEraControl.h"
#include "game/screens/UpgradeControl.h"
#include "game/world/EraController.h"
#include "game/world/UniverseController.h"

namespace autoplay {

namespace {

// A window the bot cannot answer is closed with the back key after this many tries of its own.
constexpr int StepsBeforeBackKey = 12;
constexpr int BackPressesBeforeStuck = 4;
constexpr double RefusedMergePause = 8;  // game seconds
constexpr int FreeSlotsKeptForEggs = 2;
constexpr float DeafSpotReach = 8;    // pixels
constexpr double DeafSpotPause = 30;  // game seconds
constexpr double EraStay = 5;         // game seconds on an era before the bot may switch again

// Names of buttons that leave a window without spending anything, in the order they are tried.
constexpr std::array<std::string_view, 9> WayOutNames{
    "Ok", "Claim", "Collect", "Close", "Continue", "Accept", "No", "Cancel", "Later"};

const engine::Node* FindNamed(const engine::Node& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (std::size_t index = 0; index < root.ChildCount(); ++index) {
        if (const engine::Node* found = FindNamed(root.Child(index), name)) return found;
    }
    return nullptr;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::App& app, double actionInterval)
    : app(app), actionInterval(actionInterval), reader(app) {}

void AutoplayBot::Step() {
    if (gesture) {
        FollowMergeTarget();
        PlayGestureFrame();
        return;
    }
    game::MainController* main = Main();
    if (main == nullptr || main->IsLoading()) return;
    NoteMergeOutcome();
    if (Now() < nextActionAt) return;
    if (game::Gui::Window* window = reader.TopWindow()) {
        AnswerWindow(*window);
        // A window still sliding in is looked at again a moment later.
        if (!gesture && nextActionAt <= Now()) nextActionAt = Now() + actionInterval;
    } else {
        windowName.clear();
        planetToPlay = nullptr;
        PlayField();
    }
    // The touch goes down on the picture it was aimed at: a frame later a creature hopping
    // beside an egg may cover the aimed point and take the touch instead.
    if (gesture) PlayGestureFrame();
}

void AutoplayBot::PlayGestureFrame() {
    gesture->PlayFrame(app.GetInput());
    if (gesture->Finished()) gesture.reset();
}

// Windows

void AutoplayBot::AnswerWindow(game::Gui::Window& window) {
    const std::string name = ScreenReader::WindowName(window);
    if (name != windowName) {
        windowName = name;
        windowSteps = 0;
        backPresses = 0;
        scrolls = 0;
        bought = 0;
        tapped.clear();
        planetToPlay = nullptr;
    }
    if (++windowSteps > StepsBeforeBackKey) {
        PressBack(name);
        return;
    }
    const engine::Node& root = window.GetNode();
    if (name == "PrivacyPolicyWindow") {
        if (!TapFirst(root, {"Panel/Accept"})) TapWayOut(root);
    } else if (name == "CreaturesWindow") {
        BuyCreature(root);
    } else if (name == "UpgradesWindow") {
        BuyUpgrades(root);
    } else if (name == "UniverseWindow") {
        UseMap(root);
    } else if (name == "SelectEraWindow") {
        ChooseEra(root);
    } else if (name == "RouletteWindow") {
        Spin(root);
    } else if (name == "SelectMissionWindow") {
        const engine::Node* start = FindNamed(root, "Start");
        if (start == nullptr || !TapOnce(*start)) TapWayOut(root);
    } else if (name == "PurchaseConfirmationWindow") {
        // Real money: never.
        if (!TapFirst(root, {"Panel/Buttons/Cancel"})) PressBack(name);
    } else if (name == "SimpleDialogWindow") {
        // Leaving the game, resetting progress: always the cautious answer.
        if (!TapFirst(root, {"Panel/Buttons/No"})) PressBack(name);
    } else if (name == "MoreGoldWindow" || name == "NotEnoughHardCurrencyWindow" ||
               name == "MarketWindow" || name == "VipWindow" || name == "SettingsWindow" ||
               name == "CreaturesCatalogWindow") {
        // Paid or advertised offers and screens the bot has no use for.
        if (!TapFirst(root, {"Panel/Close"})) PressBack(name);
    } else if (!TapWayOut(root)) {
        // An announcement still sliding in shows its buttons a moment later.
        if (windowSteps > StepsBeforeBackKey / 2) PressBack(name);
    }
}

void AutoplayBot::BuyCreature(const engine::Node& window) {
    const int freeSlots = FieldCapacity() - reader.Field().objects;
    if (bought >= freeSlots - FreeSlotsKeptForEggs || SavingForPlanet()) {
        if (!TapFirst(window, {"Panel/Close"})) PressBack(windowName);
        return;
    }
    std::vector<game::CreatureControl*> rows =
        window.GetComponentsInChildren<game::CreatureControl>();
    std::sort(rows.begin(), rows.end(),
              [](const game::CreatureControl* a, const game::CreatureControl* b) {
                  return a->RowIndex() < b->RowIndex();
              });
    std::vector<std::optional<game::BigInteger>> prices;
    std::vector<engine::Vector2> buttons;
    std::vector<std::string> priceTexts;
    for (const game::CreatureControl* row : rows) {
        const std::optional<engine::Vector2> button =
            reader.Reachable(row->GetNode(), "Prices/Soft");
        priceTexts.push_back(ScreenReader::TextAt(row->GetNode(), "Prices/Soft/Label"));
        prices.push_back(button ? BotChoices::ShownAmount(priceTexts.back()) : std::nullopt);
        buttons.push_back(button.value_or(engine::Vector2{}));
    }
    const game::BigInteger balance = SoftBalance();
    const std::optional<std::size_t> chosen = BotChoices::ChooseOffer(prices, balance);
    // The best offer may lie further down the list: the lowest row shown is affordable.
    std::optional<std::size_t> lowestShown;
    for (std::size_t index = 0; index < prices.size(); ++index) {
        if (prices[index]) lowestShown = index;
    }
    const bool moreBelow = lowestShown && chosen == lowestShown;
    const engine::Node* viewport = window.Find("Panel/Scroll");
    if (moreBelow && scrolls < 4 && viewport != nullptr) {
        if (const std::optional<engine::Vector2> middle = reader.Reachable(*viewport)) {
            // A swipe up, as a thumb scrolls a list.
            const float reach = app.GetScene().ScreenSize().y * 0.15f;
            ++scrolls;
            Drag({middle->x, middle->y - reach}, {middle->x, middle->y + reach},
                 "scroll the creatures shop");
            return;
        }
    }
    if (chosen) {
        ++bought;
        ++activity.creaturesBought;
        // Coins are coming in faster than the shop is visited: come back soon.
        shopDueAt = std::min(shopDueAt, Now() + 4);
        Tap(buttons[*chosen], ScreenChecks::PathOf(*rows[*chosen]->GetNode().Find("Prices/Soft")),
            priceTexts[*chosen]);
        return;
    }
    if (!TapFirst(window, {"Panel/Close"})) PressBack(windowName);
}

void AutoplayBot::BuyUpgrades(const engine::Node& window) {
    const game::BigInteger balance = SoftBalance();
    // Coin prices show the coin of the balance at the top; the rest cost crystals, which the
    // bot keeps for spins.
    const engine::Sprite* coin = nullptr;
    if (const engine::Node* topPanel = reader.Panel("TopPanel")) {
        if (const engine::Node* icon = topPanel->Find("Safe/Bar/Soft/Icon")) {
            if (const auto* image = icon->GetComponent<engine::Image>()) coin = image->GetSprite();
        }
    }
    for (const game::UpgradeControl* row : window.GetComponentsInChildren<game::UpgradeControl>()) {
        const engine::Node* buy = row->GetNode().Find("Buy");
        const engine::Node* icon = row->GetNode().Find("Buy/Icon");
        if (buy == nullptr || icon == nullptr || tapped.contains(buy)) continue;
        const auto* image = icon->GetComponent<engine::Image>();
        if (image == nullptr || coin == nullptr || image->GetSprite() != coin) continue;
        const std::string priceText = ScreenReader::TextAt(row->GetNode(), "Buy/Label");
        const std::optional<game::BigInteger> price = BotChoices::ShownAmount(priceText);
        if (price && BotChoices::CanPay(balance, *price) && TapOnce(*buy, priceText)) {
            ++activity.upgradesBought;
            return;
        }
    }
    if (!TapFirst(window, {"Panel/Close"})) PressBack(windowName);
}

void AutoplayBot::UseMap(const engine::Node& window) {
    // A planet earns only while it is on screen: the one just bought is played at once.
    if (planetToPlay != nullptr) {
        const std::optional<engine::Vector2> point = reader.Reachable(*planetToPlay);
        planetToPlay = nullptr;
        if (point) {
            Tap(*point, "play the planet just bought");
            return;
        }
    }
    const game::BigInteger balance = SoftBalance();
    const engine::Node* cheapest = nullptr;
    game::BigInteger cheapestPrice;
    std::string cheapestText;
    for (const game::PlanetControl* planet :
         window.GetComponentsInChildren<game::PlanetControl>()) {
        if (!planet->IsLocked()) continue;
        const std::optional<game::BigInteger> price = BotChoices::ShownAmount(
            ScreenReader::TextAt(planet->GetNode(), "PlanetGroup/Locked/Price/Label"));
        const engine::Node* button = planet->GetNode().Find("PlanetGroup/Button");
        if (!price || button == nullptr || !BotChoices::CanPay(balance, *price)) continue;
        if (cheapest == nullptr || *price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = *price;
            cheapestText =
                ScreenReader::TextAt(planet->GetNode(), "PlanetGroup/Locked/Price/Label");
        }
    }
    nextPlanetPrice.reset();
    for (const game::PlanetControl* planet :
         window.GetComponentsInChildren<game::PlanetControl>()) {
        if (!planet->IsLocked()) continue;
        const std::optional<game::BigInteger> price = BotChoices::ShownAmount(
            ScreenReader::TextAt(planet->GetNode(), "PlanetGroup/Locked/Price/Label"));
        if (price && (!nextPlanetPrice || *price < *nextPlanetPrice)) nextPlanetPrice = price;
    }
    if (cheapest != nullptr && TapOnce(*cheapest, cheapestText)) {
        ++activity.planetsBought;
        planetToPlay = cheapest;
        return;
    }
    if (Now() >= missionsDueAt && TapFirst(window, {"Safe/Header/MissionGroup/Missions"})) {
        missionsDueAt = Now() + 120;
        return;
    }
    if (!TapFirst(window, {"Safe/Header/Close"})) PressBack(windowName);
}

void AutoplayBot::ChooseEra(const engine::Node& window) {
    if (TapFirst(window, {"Panel/Ok"})) return;
    for (const game::SelectEraControl* choice :
         window.GetComponentsInChildren<game::SelectEraControl>()) {
        if (TapOnce(choice->GetNode())) return;
    }
    TapWayOut(window);
}

void AutoplayBot::Spin(const engine::Node& window) {
    const engine::Node* spin = window.Find("Machine/Spin");
    if (spin != nullptr && !tapped.contains(spin) && TapOnce(*spin)) return;
    // The reels turn for a while; the window closes once they stopped.
    if (windowSteps < 8) return;
    if (!TapFirst(window, {"Machine/Close"})) PressBack(windowName);
}

bool AutoplayBot::TapFirst(const engine::Node& root,
                           std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
        if (const std::optional<engine::Vector2> point = reader.Reachable(root, path)) {
            Tap(*point, root.Name() + "/" + std::string(path));
            return true;
        }
    }
    return false;
}

bool AutoplayBot::TapWayOut(const engine::Node& root) {
    for (std::string_view name : WayOutNames) {
        if (const engine::Node* node = FindNamed(root, name)) {
            if (const std::optional<engine::Vector2> point = reader.Reachable(*node)) {
                Tap(*point, ScreenChecks::PathOf(*node));
                return true;
            }
        }
    }
    return false;
}

void AutoplayBot::PressBack(const std::string& name) {
    app.GetInput().InjectBackKey();
    Announce("back key over " + name);
    ++activity.windowsClosedByBackKey;
    if (++backPresses == BackPressesBeforeStuck) {
        ++activity.stuckWindows;
        spdlog::warn("Autoplay: the {} window stays open after {} back presses; going on", name,
                     backPresses);
        WindowStuck.Raise(name);
    }
    windowSteps = 0;
    nextActionAt = Now() + actionInterval * 2;
}

bool AutoplayBot::TapOnce(const engine::Node& node, std::optional<std::string> shownPrice) {
    if (tapped.contains(&node)) return false;
    const std::optional<engine::Vector2> point = reader.Reachable(node);
    if (!point) return false;
    tapped.insert(&node);
    Tap(*point, ScreenChecks::PathOf(node), std::move(shownPrice));
    return true;
}

// Field

void AutoplayBot::PlayField() {
    const FieldSnapshot field = reader.Field();
    const double now = Now();
    std::erase_if(refusedUntil, [now](const auto& entry) { return entry.second <= now; });
    std::set<const void*> refused;
    for (const auto& [look, until] : refusedUntil) refused.insert(look);

    if (field.chest) {
        ++activity.chestsCaught;
        Tap(*field.chest, "the flying chest");
        return;
    }
    if (const std::optional<BotChoices::Merge> merge =
            BotChoices::ChooseMerge(field.creatures, refused)) {
        const FieldCreature& dragged = field.creatures[merge->dragged];
        const FieldCreature& target = field.creatures[merge->target];
        pendingMerge = PendingMerge{dragged.id, target.id, dragged.look};
        ++activity.mergesTried;
        Drag(dragged.position, target.position, "drag a creature onto its twin");
        return;
    }
    std::erase_if(deafSpots, [now](const DeafSpot& spot) { return spot.until <= now; });
    if (const std::optional<std::size_t> box = FirstLive(field.boxes)) {
        ++activity.boxesOpened;
        TapLive(field.boxes[*box], field.boxViews[*box]);
        return;
    }
    if (const std::optional<std::size_t> egg = FirstLive(field.landedEggs)) {
        ++activity.eggsCracked;
        TapLive(field.landedEggs[*egg], field.landedEggViews[*egg]);
        return;
    }
    if (SwitchEra(field)) return;
    const bool room = FieldCapacity() - field.objects > FreeSlotsKeptForEggs;
    if (room && OpenMenu("Safe/Bottom/Main/Creatures", shopDueAt, 10)) return;
    if (OpenMenu("Safe/Bottom/Main/Upgrades", upgradesDueAt, 45)) return;
    // Saving up: the map is looked at as soon as the planet can be paid.
    if (SavingForPlanet() && BotChoices::CanPay(SoftBalance(), *nextPlanetPrice)) {
        mapDueAt = std::min(mapDueAt, now);
    }
    if (OpenMenu("Safe/Bottom/Main/Map", mapDueAt, 60)) return;
    if (now >= rouletteDueAt) {
        rouletteDueAt = now + 90;
        // Only free spins: their count is shown on the roulette button.
        const engine::Node* panel = reader.Panel("EraPanel");
        const std::optional<game::BigInteger> spins =
            panel != nullptr ? BotChoices::ShownAmount(ScreenReader::TextAt(
                                   *panel, "Safe/Bottom/Left/Roulette/Spins/Count"))
                             : std::nullopt;
        if (spins && *spins > game::BigInteger(0) &&
            TapFirst(*panel, {"Safe/Bottom/Left/Roulette"})) {
            return;
        }
    }
    if (!field.creatures.empty()) {
        // Coins for a touch: the bot taps its creatures in turn.
        Tap(field.creatures[tapTurn++ % field.creatures.size()].position, "a creature");
    }
}

std::optional<std::size_t> AutoplayBot::FirstLive(
    const std::vector<engine::Vector2>& points) const {
    for (std::size_t index = 0; index < points.size(); ++index) {
        const engine::Vector2 point = points[index];
        const bool deaf = std::any_of(
            deafSpots.begin(), deafSpots.end(),
            [&](const DeafSpot& spot) { return (spot.position - point).Length() < DeafSpotReach; });
        if (!deaf) return index;
    }
    return std::nullopt;
}

void AutoplayBot::TapLive(engine::Vector2 point, const void* view) {
    // An egg or box that stays where it is after a few taps is left alone for a while, so one
    // that does not answer cannot hold the bot up.
    if (lastLiveTap && (*lastLiveTap - point).Length() < DeafSpotReach) {
        if (++sameSpotTaps >= TapsBeforeDeaf) {
            deafSpots.push_back({point, Now() + DeafSpotPause});
            ++activity.unansweredTaps;
            spdlog::warn(
                "Autoplay: {} taps on an egg or box at ({:.0f}, {:.0f}) in a row; leaving that "
                "spot alone for {:g} s",
                TapsBeforeDeaf, point.x, point.y, DeafSpotPause);
            sameSpotTaps = 0;
        }
    } else {
        sameSpotTaps = 1;
    }
    lastLiveTap = point;
    Tap(point, "an egg or box", std::nullopt, view);
}

bool AutoplayBot::SwitchEra(const FieldSnapshot& field) {
    const double now = Now();
    if (now < eraSwitchDueAt) return false;
    const engine::Node* panel = reader.Panel("EraPanel");
    if (panel == nullptr) return false;
    std::vector<const game::EraButtonControl*> others;
    for (const game::EraButtonControl* era :
         panel->GetComponentsInChildren<game::EraButtonControl>()) {
        if (!era->IsSelected() && reader.Reachable(era->GetNode())) others.push_back(era);
    }
    if (others.empty()) return false;
    // An era whose field is full shows a sign: its creatures wait to be merged.
    for (const game::EraButtonControl* era : others) {
        const engine::Node* attention = era->GetNode().FindChild("Attention");
        if (attention != nullptr && attention->ActiveInHierarchy()) {
            eraSwitchDueAt = now + EraStay;
            Tap(*reader.Reachable(era->GetNode()), ScreenChecks::PathOf(era->GetNode()));
            return true;
        }
    }
    // Nothing left to do here but tapping: look after the other eras in turn.
    const bool idle = field.landedEggs.empty() && field.boxes.empty();
    if (!idle || now < eraIdleSwitchDueAt) return false;
    eraSwitchDueAt = now + EraStay;
    eraIdleSwitchDueAt = now + EraStay * 3;
    const engine::Node& next = others[eraTurn++ % others.size()]->GetNode();
    Tap(*reader.Reachable(next), ScreenChecks::PathOf(next));
    return true;
}

bool AutoplayBot::OpenMenu(std::string_view path, double& dueAt, double interval) {
    if (Now() < dueAt) return false;
    dueAt = Now() + interval;
    const engine::Node* panel = reader.Panel("EraPanel");
    return panel != nullptr && TapFirst(*panel, {path});
}

void AutoplayBot::NoteMergeOutcome() {
    // The release is handled in the frame after the drag's last one, which has run by now.
    if (!pendingMerge) return;
    // The dragged creature is gone or on its way into the other: merged. Still standing
    // there as it was: the field refused the pair.
    const FieldSnapshot field = reader.Field();
    const bool stillThere = std::any_of(
        field.creatures.begin(), field.creatures.end(), [&](const FieldCreature& creature) {
            return creature.id == pendingMerge->dragged && creature.look == pendingMerge->look &&
                   !creature.busy;
        });
    if (stillThere) {
        refusedUntil[pendingMerge->look] = Now() + RefusedMergePause;
    } else {
        ++activity.mergesMade;
    }
    pendingMerge.reset();
}

void AutoplayBot::FollowMergeTarget() {
    if (!pendingMerge || gesture->Frames().size() > 1) return;
    // Creatures wander: the release goes where the target is now.
    for (const FieldCreature& creature : reader.Field().creatures) {
        if (creature.id == pendingMerge->target && creature.look == pendingMerge->look) {
            gesture->Retarget(creature.position);
            return;
        }
    }
}

void AutoplayBot::Tap(engine::Vector2 position, std::string what,
                      std::optional<std::string> shownPrice, const void* fieldObject) {
    gesture = PointerGesture::Tap(position);
    Announce(fmt::format("tap {} at ({:.0f}, {:.0f})", what, position.x, position.y),
             std::move(shownPrice), fieldObject);
    ScheduleNextAction();
}

void AutoplayBot::Announce(std::string what, std::optional<std::string> shownPrice,
                           const void* fieldObject) {
    ActionTaken.Raise(BotAction{Now(), std::move(what), std::move(shownPrice), fieldObject});
}

void AutoplayBot::Drag(engine::Vector2 from, engine::Vector2 to, std::string what) {
    // A swipe takes a finger about the same game time whatever the clock's speed.
    const double frame = std::max(1e-3, static_cast<double>(app.GetTime().DeltaTime()));
    const int slideFrames =
        std::clamp(static_cast<int>(std::lround(SwipeSeconds / frame)) - 1, 0, 8);
    gesture = PointerGesture::Drag(from, to, slideFrames);
    Announce(fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, from.x, from.y, to.x,
                         to.y));
    ScheduleNextAction();
}

bool AutoplayBot::SavingForPlanet() const {
    game::MainController* main = Main();
    if (!nextPlanetPrice || main == nullptr || main->GetCurrencyController() == nullptr) {
        return false;
    }
    const game::BigInteger income = main->GetCurrencyController()->SoftCurrencyIncome().Value();
    return *nextPlanetPrice <= income * game::BigInteger(static_cast<int>(PlanetSavingSeconds));
}

void AutoplayBot::ScheduleNextAction() {
    // Counted on from the last action's own time, so that on a fast clock, where actions can
    // only fall on frames, they still come at their pace on average; a pause is not made up.
    nextActionAt = std::max(nextActionAt, Now() - actionInterval) + actionInterval;
}

game::MainController* AutoplayBot::Main() const {
    return app.GetScene().FindComponent<game::MainController>();
}

game::BigInteger AutoplayBot::SoftBalance() const {
    game::MainController* main = Main();
    if (main == nullptr || main->GetCurrencyController() == nullptr) return game::BigInteger(0);
    return main->GetCurrencyController()->SoftCurrency().Value();
}

int AutoplayBot::FieldCapacity() const {
    game::MainController* main = Main();
    if (main == nullptr || main->Universe() == nullptr) return 0;
    const game::EraController* era = main->Universe()->CurrentPlanet().CurrentEra().Value();
    return era != nullptr ? era->MaxUnitsCount() : 0;
}

double AutoplayBot::Now() const { return app.GetTime().TimeSinceStart(); }

}  // namespace autoplay
