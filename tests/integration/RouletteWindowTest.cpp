/*
 * Plays the slot machine in a booted game and checks that the reward is drawn, paid and stored
 * when a spin starts, while the reels merely show it afterwards. A test sets exact balances, opens
 * the window, starts a spin by pointer input or by calling the controller, then steps frames until
 * IsSpinning and later CanStartSpinning change. Balances are read from the live currency
 * controller or from the preference store. The window must be rendered before a button can be
 * located in pixels. Frames are sixtieths of a second, so 60 * 6 waits at most six seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/roulette/RouletteSlotColumnControl.h"
#include "game/roulette/RouletteSlotControl.h"
#include "game/roulette/RouletteSlotsControl.h"
#include "game/roulette/RouletteVfxController.h"
#include "game/roulette/RouletteWindow.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/store/NotEnoughHardCurrencyWindow.h"
#include "game/store/NotEnoughHardCurrencyWindowController.h"
#include "game/store/StoreWindows.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::BigInteger;
using game::RouletteSpinOutcome;

// The slot machine in the booted game, opened as the era panel's button opens it.
class RouletteWindowTest : public testing_support::BootedGameTest {
protected:
    RouletteWindowTest() {
        // Start-up is over once the loader is gone, so a test body begins on a playable game.
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }

    game::CurrencyController& Currency() { return *Main().GetCurrencyController(); }
    // The controller takes changes, not totals, so the wanted amount is turned into a difference:
    // with 5 held and 3 wanted, the delta is -2.
    void SetBalance(const char* key, int amount) {
        Currency().CurrencyDelta({key, BigInteger(amount) - Balance(key)});
    }
    // Every key other than "Spin" and "Hard" falls through to the soft balance. Wrapping the key
    // in std::string compares the text, where two char pointers would compare addresses.
    BigInteger Balance(const char* key) {
        return std::string(key) == "Spin"   ? Currency().SpinCurrency().Value()
               : std::string(key) == "Hard" ? Currency().HardCurrency().Value()
                                            : Currency().SoftCurrency().Value();
    }
    // What the store holds, read back as the next start would read it.
    std::unique_ptr<game::GameStates> Saved() {
        // Reading the store therefore moves the game on by a frame, in which income may be paid
        // and the reels turn.
        app.StepFrames(1);  // the frame's saves are handed over at its end
        game::PrefsGameStatesProvider reader(store);
        return reader.Deserialize(*store.GetString("GameStates"));
    }
    BigInteger SavedBalance(const char* key) {
        return Saved()->GetCurrencyStates().GetCurrencyState(key).Value();
    }

    // A few creatures on the field, so that prizes paid in seconds of income are worth something.
    void EarnIncome() {
        game::PlanetController& planet = Main().Universe()->CurrentPlanet();
        for (int i = 0; i < 4; ++i) planet.AddUnit(0);
        Currency().UpdateMoneyIncome();
        ASSERT_GT(Currency().SoftCurrencyIncome().Value(), BigInteger(0));
    }

    game::RouletteWindowController& Open() {
        game::RouletteWindowController* controller = Main().GetGuiController()->ShowRoulette();
        EXPECT_NE(controller, nullptr);
        app.StepFrames(2);
        app.RenderFrame();  // laid out, so that its buttons can be found on the screen
        return *controller;
    }
    // A window that is already destroyed but still found in the scene counts as gone, so a null
    // result means closed or not opened yet.
    game::RouletteWindow* Window() {
        auto* view = app.GetScene().FindComponent<game::RouletteWindow>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    }
    // The spin button's middle in screen pixels.
    engine::Vector2 SpinButtonPixels() {
        engine::Node* button = Window()->GetNode().Find("Machine/Spin");
        // The rectangle is in world units with x and y at a corner, so half the size is added to
        // reach the middle: x 2 and width 4 give 4. The camera turns that point into the pixels
        // that pointer input expects.
        const engine::Rect rect = engine::RectTransform::Of(*button)->WorldRect();
        const engine::Vector3 screen = Main().GetInputController()->Camera()->WorldToScreenPoint(
            {rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
        return {screen.x, screen.y};
    }
    void TapSpin() {
        const engine::Vector2 at = SpinButtonPixels();
        app.GetInput().InjectPointerDown(at);
        app.StepFrames(1);
        app.GetInput().InjectPointerUp(at);
        app.StepFrames(1);
    }
    void Shoot(const char* name) {
        app.RenderFrame();
        app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / name);
    }
    // The reels rest on the drawn symbols, each on the pay line.
    void ExpectReelsShow(const game::RouletteWindowController& controller) {
        game::RouletteSlotsControl& slots = Window()->Slots();
        for (int column = 0; column < slots.ColumnsCount(); ++column) {
            game::RouletteSlotControl* resting = slots.Column(column).RestingSlot();
            ASSERT_NE(resting, nullptr);
            EXPECT_EQ(resting->GetSprite(), controller.SlotIcon(controller.ResultSlotIds()[column]))
                << "reel " << column << " shows " << controller.ResultSlotIds()[column];
            EXPECT_NEAR(resting->Rect().AnchoredPosition().y, 0, 0.01f)
                << "reel " << column << " rests on the pay line";
        }
    }
};

TEST_F(RouletteWindowTest, ATapSpinsAndTheReelsStopOnTheRewardThatWasSavedWhenItWasDrawn) {
    SetBalance("Spin", 3);
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Main().GetGuiController()->HasDialogWindows());
    Shoot("RouletteWindow_idle.png");

    // Spin until something is won (a handful of spins is plenty with the shipped chances).
    std::optional<RouletteSpinOutcome> won;
    for (int spin = 0; spin < 8 && !won; ++spin) {
        // Topped up to 3 before every try, so the arithmetic below holds whatever an earlier spin
        // left.
        SetBalance("Spin", 3);
        const BigInteger soft = Balance("Soft");
        TapSpin();
        ASSERT_TRUE(controller.IsSpinning()) << "spin " << spin;
        const RouletteSpinOutcome outcome = *controller.LastOutcome();
        EXPECT_TRUE(outcome.PaidWithSpins);

        // Paid and credited before the reels stop, and already in the store.
        BigInteger spinsAfter = BigInteger(2);
        // One of the 3 spins is paid, leaving 2; a prize of 5 spins would make it 2 + 5 = 7.
        if (outcome.Kind == RouletteSpinOutcome::RewardKind::Spins)
            spinsAfter += outcome.Amount.Value;
        EXPECT_EQ(SavedBalance("Spin"), spinsAfter);
        // Crystals began at 0 and the loop ends with the first win, so the saved amount is exactly
        // the prize.
        if (outcome.Kind == RouletteSpinOutcome::RewardKind::Crystals) {
            EXPECT_EQ(SavedBalance("Hard"), outcome.Amount.Value);
        }
        // At least, not exactly: income may add soft currency in the frames between the two
        // readings.
        if (outcome.Kind == RouletteSpinOutcome::RewardKind::Coins) {
            EXPECT_GE(SavedBalance("Soft"), soft + outcome.Amount.Value);
        }

        app.StepFrames(40);
        ASSERT_TRUE(controller.IsSpinning()) << "the reels still turn";
        if (spin == 0) Shoot("RouletteWindow_spinning.png");
        // Calls the top handler of the cancel stack directly, the one the back key would run.
        Main().GetInputController()->CancelStack().Peek()();
        EXPECT_NE(Window(), nullptr) << "the back key does not close a spinning machine";

        ASSERT_GT(StepUntil([&] { return !controller.IsSpinning(); }, 60 * 6), 0);
        ExpectReelsShow(controller);
        if (outcome.Kind != RouletteSpinOutcome::RewardKind::None) won = outcome;
        // Reels at rest are not yet a machine ready for the next tap, so the loop also waits for
        // CanStartSpinning.
        ASSERT_GT(StepUntil([&] { return controller.CanStartSpinning(); }, 60 * 6), 0);
    }
    ASSERT_TRUE(won.has_value()) << "eight spins won nothing";
}

TEST_F(RouletteWindowTest, TheReelsStopOnTheDrawnSymbolsForEverySeed) {
    SetBalance("Hard", 0);
    EarnIncome();
    game::RouletteWindowController& controller = Open();
    bool shotWin = false;
    for (std::uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        // Seeding right before the press makes the draw depend on the seed and not on how many
        // random numbers earlier frames used.
        Main().Context()->random->Seed(seed);
        SetBalance("Spin", 2);
        controller.PressedButtonHandler();
        ASSERT_TRUE(controller.IsSpinning()) << "seed " << seed;
        ASSERT_GT(StepUntil([&] { return !controller.IsSpinning(); }, 60 * 6), 0);
        ExpectReelsShow(controller);
        if (!shotWin && controller.LastOutcome()->Kind != RouletteSpinOutcome::RewardKind::None) {
            shotWin = true;
            app.StepFrames(24);  // the win effect is in full swing
            Shoot("RouletteWindow_won.png");
        }
        ASSERT_GT(StepUntil([&] { return controller.CanStartSpinning(); }, 60 * 6), 0);
    }
}

TEST_F(RouletteWindowTest, WithoutSpinsItCostsCrystalsAndWithoutEitherNothingIsSpent) {
    SetBalance("Spin", 0);
    // Exactly the price of one spin: 3 crystals pay for it, and the 2 set further down are
    // refused.
    SetBalance("Hard", 3);
    game::RouletteWindowController& controller = Open();
    EXPECT_TRUE(Window()->GetNode().Find("Machine/HardPrice")->ActiveSelf())
        << "the crystal price shows once the spins are gone";
    controller.PressedButtonHandler();
    ASSERT_TRUE(controller.IsSpinning());
    EXPECT_FALSE(controller.LastOutcome()->PaidWithSpins);
    // All 3 crystals are spent, so what is stored is 0, or the prize alone if it was crystals: a
    // prize of 4 reads 0 + 4.
    EXPECT_EQ(SavedBalance("Hard"),
              controller.LastOutcome()->Kind == RouletteSpinOutcome::RewardKind::Crystals
                  ? controller.LastOutcome()->Amount.Value
                  : BigInteger(0));
    ASSERT_GT(StepUntil([&] { return controller.CanStartSpinning(); }, 60 * 8), 0);

    SetBalance("Spin", 0);
    SetBalance("Hard", 2);
    const std::string before = *store.GetString("GameStates");
    controller.PressedButtonHandler();
    EXPECT_FALSE(controller.IsSpinning());
    EXPECT_EQ(Balance("Hard"), BigInteger(2));
    // Saves reach the store at a frame's end, so a frame must pass before the unchanged text
    // proves anything.
    app.StepFrames(1);
    EXPECT_EQ(*store.GetString("GameStates"), before) << "nothing is saved for a refused spin";

    controller.Close();
    app.StepFrames(1);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(RouletteWindowTest, HeldWithoutSpinsOrCrystalsItAsksForCrystalsOncePerPress) {
    SetBalance("Spin", 0);
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    int asked = 0;
    // Counts closings of the shortfall window. The counter is declared before the subscription and
    // so outlives it, as the handler holds a reference to the counter.
    engine::Subscription shortfallClosed =
        Main().Context()->store.storeWindows->Shortfall().Closed.Subscribe([&asked] { ++asked; });
    const engine::Vector2 at = SpinButtonPixels();
    for (int press = 1; press <= 2; ++press) {
        app.GetInput().InjectPointerDown(at);
        app.StepFrames(30);  // held for half a second
        app.GetInput().InjectPointerUp(at);
        app.StepFrames(1);
        EXPECT_NE(app.GetScene().FindComponent<game::NotEnoughHardCurrencyWindow>(), nullptr)
            << "the shortfall window for press " << press;
        app.GetInput().InjectBackKey();  // closes it, back to the roulette
        app.StepFrames(2);
        EXPECT_EQ(asked, press) << "once for press " << press;
    }
    EXPECT_FALSE(controller.IsSpinning());
    EXPECT_EQ(Balance("Spin"), BigInteger(0));
}

TEST_F(RouletteWindowTest, HeldItSpinsAgainAfterEachPause) {
    SetBalance("Spin", 5);
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    const engine::Vector2 at = SpinButtonPixels();
    app.GetInput().InjectPointerDown(at);
    int starts = 0;
    bool wasSpinning = false;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        app.StepFrames(1);
        // Counts changes from resting to spinning: the states 0, 1, 1, 0, 1 over five frames add
        // up to 2 starts.
        starts += controller.IsSpinning() && !wasSpinning;
        wasSpinning = controller.IsSpinning();
    }
    app.GetInput().InjectPointerUp(at);
    app.StepFrames(1);
    EXPECT_GE(starts, 2) << "it spins again while held, after each pause";
}

// Held through a win, the button waits: the win's pop-up is shown to its end, then the pause,
// then the next spin; nothing covers the pop-up meanwhile.
TEST_F(RouletteWindowTest, HeldThroughAWinTheNextSpinWaitsForThePopUpAndThenThePause) {
    EarnIncome();
    SetBalance("Spin", 30);
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    game::RouletteVfxController& vfx = Window()->Vfx();
    const engine::Vector2 at = SpinButtonPixels();
    app.GetInput().InjectPointerDown(at);
    ASSERT_GT(StepUntil(
                  [&] {
                      // The three conditions must hold in the same frame: the reels rest, an
                      // effect is playing, and the last spin won. With 30 spins there is room for
                      // many losing spins inside the two-minute limit.
                      return !controller.IsSpinning() && vfx.PlayingVfx() &&
                             controller.LastOutcome()->Kind !=
                                 RouletteSpinOutcome::RewardKind::None;
                  },
                  60 * 120),
              0)
        << "held, it spins until it wins";
    // Taken after the win was credited, so a lower number later would mean that another spin was
    // paid.
    const BigInteger spins = Balance("Spin");
    int effectFrames = 0;
    while (vfx.PlayingVfx() && effectFrames < 60 * 10) {
        app.StepFrames(1);
        ++effectFrames;
        ASSERT_FALSE(controller.IsSpinning()) << "a spin covers the pop-up after " << effectFrames;
        // The win's pop-up, for people to look at, in three of the languages.
        const char* languages[] = {"de", "ja", "en"};
        // Frames 20, 21 and 22 map to indexes 0, 1 and 2; English comes last and stays selected
        // for the rest of the test.
        if (effectFrames >= 20 && effectFrames < 23) {
            const char* language = languages[effectFrames - 20];
            Main().SettingsStatesProvider()->States().SetSelectedLanguage(language);
            Shoot((std::string("RouletteWindow_won_") + language + ".png").c_str());
        }
    }
    ASSERT_FALSE(vfx.PlayingVfx());
    EXPECT_GT(effectFrames, 10) << "the pop-up is shown for a while";
    const int pauseFrames = static_cast<int>(game::RouletteWindowController::PauseAfterSpin * 60);
    // Stops six frames short of the pause's end. With a pause of 1.5 seconds, for example, 84 of
    // 90 frames pass here, and the next spin must start within the following 30, that is by frame
    // 114.
    app.StepFrames(pauseFrames - 6);
    EXPECT_FALSE(controller.IsSpinning()) << "the pause runs from the pop-up's end";
    EXPECT_EQ(Balance("Spin"), spins);
    EXPECT_GT(StepUntil([&] { return controller.IsSpinning(); }, 30), 0)
        << "then the held button spins again";
    app.GetInput().InjectPointerUp(at);
    app.StepFrames(1);
}

// A press and release within one frame is a tap, as everywhere: it spins once.
TEST_F(RouletteWindowTest, AQuickTapSpinsOnce) {
    SetBalance("Spin", 3);
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    QuickTap(PixelsOf(*Window()->GetNode().Find("Machine/Spin")));
    EXPECT_TRUE(controller.IsSpinning()) << "the quick tap spins";
    EXPECT_EQ(Balance("Spin"), BigInteger(2)) << "one spin paid";
    // The tap's own spin is counted in advance; with wasSpinning false the loop would count it
    // again and reach 2.
    int starts = 1;
    bool wasSpinning = true;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        app.StepFrames(1);
        starts += controller.IsSpinning() && !wasSpinning;
        wasSpinning = controller.IsSpinning();
    }
    EXPECT_EQ(starts, 1) << "and only once";
}

TEST_F(RouletteWindowTest, AWindowGoneMidSpinKeepsTheRewardOnceAndGrantsNothingMore) {
    EarnIncome();
    SetBalance("Hard", 0);
    game::RouletteWindowController& controller = Open();
    // Looks for a seed that wins. The break leaves that spin turning, while a losing one is waited
    // out before the next try.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        Main().Context()->random->Seed(seed);
        SetBalance("Spin", 2);
        controller.PressedButtonHandler();
        if (controller.LastOutcome()->Kind != RouletteSpinOutcome::RewardKind::None) break;
        ASSERT_GT(StepUntil([&] { return controller.CanStartSpinning(); }, 60 * 8), 0);
    }
    ASSERT_NE(controller.LastOutcome()->Kind, RouletteSpinOutcome::RewardKind::None);
    app.StepFrames(30);
    ASSERT_TRUE(controller.IsSpinning());
    // The prize is already in these balances mid-spin, so granting it again when the window closes
    // would raise them.
    const BigInteger spins = Balance("Spin"), hard = Balance("Hard"), soft = Balance("Soft");
    const std::string saved = *store.GetString("GameStates");

    controller.Close();  // as when the game goes away mid-spin
    app.StepFrames(60 * 6);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Balance("Spin"), spins);
    EXPECT_EQ(Balance("Hard"), hard);
    EXPECT_GE(Balance("Soft"), soft) << "only income comes in afterwards";
    game::PrefsGameStatesProvider reader(store);
    // Parses the text stored before the window was closed, as a start after a sudden end would.
    EXPECT_EQ(reader.Deserialize(saved)->GetCurrencyStates().GetCurrencyState("Spin").Value(),
              spins)
        << "what was saved mid-spin already holds the spin's result";
}

}  // namespace
