/*
 * Drives the chest preview, the spinning chest, the interstitial gift and the bonus evolution
 * offer inside a booted game. The fixture waits for start-up to end and then puts a fake
 * advertisement gate in place, so a test decides how a video ends. Helpers open a window, step the
 * frames it needs to set itself up and look it up in the scene; tests then press its buttons and
 * compare texts, balances and the saved state. Frames advance only when a test steps them, also
 * through helpers such as SavedBalance and Shoot, so the order of checks and steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InfiniteScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/BonusEvolutionWindow.h"
#include "game/ads/BonusEvolutionWindowController.h"
#include "game/ads/ChestPreviewWindow.h"
#include "game/ads/ChestPreviewWindowController.h"
#include "game/ads/FlyingChestSlotControl.h"
#include "game/ads/FlyingChestWindow.h"
#include "game/ads/FlyingChestWindowController.h"
#include "game/ads/IAdsController.h"
#include "game/ads/InterstitionRewardWindow.h"
#include "game/ads/InterstitionRewardWindowController.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/ads/RewardWindows.h"
#include "game/app/StartUpContext.h"
#include "game/data/BoosterPossibleReward.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/Database.h"
#include "game/data/MissingKeyError.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/data/UnitData.h"
#include "game/data/UnitsData.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/TimeSpanNotifyProperty.h"
#include "game/gui/GuiController.h"
#include "game/level/EraView.h"
#include "game/states/CurrencyStates.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/SettingsStates.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UnitController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::BigInteger;
using game::PossibleRewardChance;

// The rewarded-video gate as the reward windows use it: it records each request, and the test
// decides whether the video was watched to its reward or closed early.
class FakeAds final : public game::IAdsController {
public:
    // Both callbacks are kept instead of being run, so nothing happens after a request until Watch
    // or CloseEarly is called.
    struct Request {
        std::string placement;
        Callback rewarded;
        Callback closed;
    };

    // Starts as true and is not changed by this class, so the windows see a video on offer
    // throughout.
    const game::INotifyPropertyReadOnly<bool>& RewardedVideoAvailability() const override {
        return availability;
    }
    const game::INotifyPropertyReadOnly<game::TimeSpan>& RewardedVideoAvailabilityTime()
        const override {
        return availabilityTime;
    }
    // Each method differs only in the placement text it notes, and that text is what tests
    // compare. It does not always echo the method name: the piggy bank is "moneybox" and creatures
    // are "unit".
    void ShowInterstitionAds(Callback r, Callback c) override { Add("interstition", r, c); }
    void ShowChestAds(Callback r, Callback c) override { Add("chest", r, c); }
    void ShowX2Ads(Callback r, Callback c) override { Add("x2", r, c); }
    void ShowX4Ads(Callback r, Callback c) override { Add("x4", r, c); }
    void ShowRouletteAds(Callback r, Callback c) override { Add("roulette", r, c); }
    void ShowBonusEvolutionAds(Callback r, Callback c) override { Add("bonus_evolution", r, c); }
    void ShowStoreAds(Callback r, Callback c) override { Add("store", r, c); }
    void ShowPiggyBankAds(Callback r, Callback c) override { Add("moneybox", r, c); }
    void ShowCreatureAds(Callback r, Callback c) override { Add("unit", r, c); }
    void ShowMissionAds(Callback r, Callback c) override { Add("missions", r, c); }

    // The last request's video: watched to its end (reward, then close) or closed early.
    void Watch() {
        // Taken as a copy because a callback may ask for another video, which grows the vector and
        // would leave a reference dangling. At least one request must exist, as back() on an empty
        // vector is undefined.
        const Request request = requests.back();
        // The reward is reported before the close, and either callback may be empty.
        if (request.rewarded) request.rewarded();
        if (request.closed) request.closed();
    }
    void CloseEarly() {
        const Request request = requests.back();
        if (request.closed) request.closed();
    }

    // Grows through the whole test and is not emptied by Watch or CloseEarly, so a second offer
    // adds a second entry.
    std::vector<Request> requests;

private:
    void Add(const char* placement, Callback rewarded, Callback closed) {
        requests.push_back({placement, std::move(rewarded), std::move(closed)});
    }
    game::BoolNotifyProperty availability{true};
    game::TimeSpanNotifyProperty availabilityTime;
};

// The chance is a weight that defaults to 1, so entries built without one are equally likely; 0
// keeps an entry on show but out of the draw.
PossibleRewardChance CurrencyEntry(const char* key, int amount, float chance = 1) {
    return {chance, std::make_shared<game::CurrencyPossibleReward>(
                        game::CurrencyValue{key, BigInteger(amount)})};
}
// Minutes become seconds, so 10 gives a span of 600 seconds.
PossibleRewardChance Booster(game::BoosterTypes type, int minutes, float chance = 1) {
    return {chance, std::make_shared<game::BoosterPossibleReward>(
                        type, game::TimeSpan::FromSecondsF(minutes * 60.0))};
}
PossibleRewardChance RandomCreature(float chance = 1) {
    return {chance, std::make_shared<game::RandomCreaturePossibleReward>(-3, -1)};
}
// The offset counts from the planet's highest opened creature, as the preview test works out for
// its icon.
PossibleRewardChance Creature(int offset, float chance = 1) {
    return {chance, std::make_shared<game::CreaturePossibleReward>(offset)};
}

// The reward windows in the booted game, opened as the world and the interstitials open them,
// on a recording advertisement gate.
class RewardWindowsTest : public testing_support::BootedGameTest {
protected:
    // The ads member is constructed before this body runs, so its address is valid here. EXPECT is
    // used because a constructor cannot take the fatal ASSERT macros.
    RewardWindowsTest() {
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
        Windows().SetAdsController(&ads);
    }

    game::RewardWindows& Windows() { return *Main().Context()->ads.rewardWindows; }
    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    game::CurrencyController& Currency() { return *Main().GetCurrencyController(); }
    // Sets an absolute amount through the ordinary change of balance: from 7 to a target of 0 the
    // delta is -7.
    void SetBalance(const char* key, int amount) {
        Currency().CurrencyDelta({key, BigInteger(amount) - Balance(key)});
    }
    // Any key other than "Spin" and "Hard" reads the soft balance, so a mistyped key is not
    // noticed here.
    BigInteger Balance(const std::string& key) {
        return key == "Spin"   ? Currency().SpinCurrency().Value()
               : key == "Hard" ? Currency().HardCurrency().Value()
                               : Currency().SoftCurrency().Value();
    }
    // Reads the stored text with a provider of its own, so the result shows what was saved and not
    // what the running game holds in memory. The entry must exist, as the optional is dereferenced
    // unchecked. The call also moves the game on by one frame.
    BigInteger SavedBalance(const char* key) {
        app.StepFrames(1);  // the frame's saves are handed over at its end
        game::PrefsGameStatesProvider reader(store);
        return reader.Deserialize(*store.GetString("GameStates"))
            ->GetCurrencyStates()
            .GetCurrencyState(key)
            .Value();
    }
    void UseLanguage(const char* code) {
        Main().SettingsStatesProvider()->States().SetSelectedLanguage(code);
        app.StepFrames(1);
    }
    // A closed window can still be found in the scene while marked as destroyed, so that case is
    // reported as null as well. Tests rely on null meaning that the window is gone.
    template <typename T>
    T* Find() {
        T* view = app.GetScene().FindComponent<T>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    }
    static std::vector<std::string> Texts(const std::vector<game::PossibleRewardControl*>& row) {
        std::vector<std::string> texts;
        for (const game::PossibleRewardControl* control : row) texts.push_back(control->Text());
        return texts;
    }
    // Steps and renders before saving, so the picture shows the latest state. Checks of line
    // breaks come after this call for the same reason: the text has been laid out by then.
    void Shoot(const std::string& name) {
        app.StepFrames(1);
        app.RenderFrame();
        app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / name);
    }

    game::ChestPreviewWindow* OpenPreview(std::vector<PossibleRewardChance> rewards) {
        Windows().ShowChestPreviewWindow(std::move(rewards), Planet());
        app.StepFrames(2);
        return Find<game::ChestPreviewWindow>();
    }
    // Goes through the GUI controller, unlike the two other openers, which call the reward windows
    // directly. The frame is rendered as well before the window is handed back.
    game::FlyingChestWindow* OpenChest(std::vector<PossibleRewardChance> rewards) {
        Main().GetGuiController()->ShowChestWindow({std::move(rewards), &Planet()});
        app.StepFrames(2);  // the strip is set up when the window starts
        app.RenderFrame();
        return Find<game::FlyingChestWindow>();
    }
    game::InterstitionRewardWindow* OpenInterstitionReward(
        std::vector<PossibleRewardChance> rewards) {
        Windows().ShowInterstitionRewardWindow(Planet(), std::move(rewards));
        app.StepFrames(2);
        return Find<game::InterstitionRewardWindow>();
    }

    FakeAds ads;
};

// The shipped chest, as the planet hands it over: income entries already turned into coins.
std::vector<PossibleRewardChance> ShippedLikeChest() {
    // The repeats are deliberate input for the summing: two amounts of each currency, two lengths
    // of one booster and the same creature prize twice.
    return {CurrencyEntry("Soft", 1500),
            CurrencyEntry("Soft", 250000),
            CurrencyEntry("Hard", 2),
            CurrencyEntry("Hard", 6),
            RandomCreature(),
            Creature(3),
            Booster(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2, 10),
            Booster(game::BoosterTypes::BirthrateBoost_x2, 5),
            Booster(game::BoosterTypes::BirthrateBoost_x2, 10),
            Creature(3)};
}

// Ten entries become six texts. Hard amounts 2 and 6 join to "2-6", soft amounts 1500 and 250000
// to "1.5K-250K", and the birth rate boosters of 5 and 10 minutes to "5m–10m".
TEST_F(RewardWindowsTest, ThePreviewSumsTheChestUpThreeOnTopAndTheRestBelow) {
    game::ChestPreviewWindow* preview = OpenPreview(ShippedLikeChest());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Main().GetGuiController()->HasDialogWindows());
    EXPECT_EQ(Texts(preview->TopRow()),
              (std::vector<std::string>{"2-6", "1.5K-250K", "Random creature"}));
    EXPECT_EQ(Texts(preview->BottomRow()), (std::vector<std::string>{"Creature", "10m", "5m–10m"}))
        << "the creature prize once, then boosters in type order: x2 income, then birth rate";
    // The creature prize shows the planet's creature the strip would award.
    const int prize = std::max(0, Planet().MaxOpenedUnitIndex().Value() + 3);
    // The expected index is the highest opened one plus 3, but never below 0: index 2 gives 5.
    // Sprites are compared by address, which works because both sides must come from the same
    // resource store.
    EXPECT_EQ(
        preview->BottomRow()[0]->GetNode().Find("Icon")->GetComponent<engine::Image>()->GetSprite(),
        &app.GetResources().GetSprite(
            Main().GetDatabase()->UnitsData().GetUnitData(*Planet().GetUnitId(prize)).Sprite()));
    Shoot("ChestPreviewWindow.png");
    // A range is never cut across lines inside a number ("1.5K-250" / "K"); a name wraps.
    const auto shownLines = [](const game::PossibleRewardControl* control) {
        return control->GetNode().Find("Text")->GetComponent<engine::Text>()->ShownLines();
    };
    // A joined amount must stay on one line, while the two-word name takes two.
    EXPECT_EQ(shownLines(preview->TopRow()[1]), (std::vector<std::string>{"1.5K-250K"}));
    EXPECT_EQ(shownLines(preview->TopRow()[2]), (std::vector<std::string>{"Random", "creature"}));

    // The texts made from data follow a change of language at once.
    UseLanguage("de");
    // Only the words change with the language here; amounts and minutes keep their form, until
    // Japanese brings its own sign for minutes.
    EXPECT_EQ(Texts(preview->TopRow()),
              (std::vector<std::string>{"2-6", "1.5K-250K", "Zufällige Kreatur"}));
    EXPECT_EQ(Texts(preview->BottomRow()), (std::vector<std::string>{"Kreatur", "10m", "5m–10m"}));
    Shoot("ChestPreviewWindow_de.png");
    // Checked after the screenshot, whose rendered frame has laid out the German text.
    EXPECT_EQ(shownLines(preview->TopRow()[2]), (std::vector<std::string>{"Zufällige", "Kreatur"}));
    UseLanguage("ja");
    EXPECT_EQ(preview->TopRow()[2]->Text(), "ランダムな生き物");
    EXPECT_EQ(Texts(preview->BottomRow()),
              (std::vector<std::string>{"生き物", "10分", "5分–10分"}));
    Shoot("ChestPreviewWindow_ja.png");
}

TEST_F(RewardWindowsTest, TheChestAndTheGiftFollowAChangeOfLanguage) {
    game::FlyingChestWindow* chest =
        OpenChest({RandomCreature(), Booster(game::BoosterTypes::BirthrateBoost_x2, 10)});
    ASSERT_NE(chest, nullptr);
    UseLanguage("de");
    EXPECT_EQ(chest->GetNode().Find("Panel/Button/Label")->GetComponent<engine::Text>()->GetText(),
              "Drehen");
    // Which of the two rewards sits in a visible slot is not fixed, so each slot may show either
    // text, but none may still be in English.
    for (const engine::InfiniteScrollList::Item& item : chest->Strip().VisibleItems()) {
        const std::string& text = item.node->GetComponent<game::FlyingChestSlotControl>()->Text();
        EXPECT_TRUE(text == "Zufällige Kreatur" || text == "10m") << text;
    }
    Shoot("FlyingChestWindow_de.png");
    chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>()->Press();
    // The wait covers both the spin and the snapping to a slot after it, for at most 1200 steps.
    ASSERT_GT(StepUntil([&] { return !chest->IsSpinning() && !chest->IsSnapping(); }, 1200), 0);
    // Changing the language after the win must translate the label of the current phase. It has to
    // read "OK", not fall back to the word for spinning, and the button must stay usable.
    UseLanguage("ja");
    EXPECT_EQ(chest->GetNode().Find("Panel/Button/Label")->GetComponent<engine::Text>()->GetText(),
              "OK");
    EXPECT_TRUE(
        chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>()->IsInteractable());
    Shoot("FlyingChestWindow_ja.png");
    chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>()->Press();
    app.StepFrames(1);

    // The creature has chance 0 and still appears at index 1, so its text can be checked although
    // it cannot be won.
    game::InterstitionRewardWindow* gift =
        OpenInterstitionReward({CurrencyEntry("Hard", 3), RandomCreature(0)});
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->PossibleRewards()[1]->Text(), "ランダムな生き物");
    UseLanguage("de");
    EXPECT_EQ(gift->PossibleRewards()[1]->Text(), "Zufällige Kreatur");
    EXPECT_EQ(gift->GetNode().Find("Panel/Claim/Label")->GetComponent<engine::Text>()->GetText(),
              "Drehen");
    Shoot("InterstitionRewardWindow_de.png");
}

TEST_F(RewardWindowsTest, TouchingTheFlyingChestOnTheFieldPreviewsTheShippedChest) {
    // Raises the click event on the era views directly instead of touching the chest on the field,
    // so the chest need not be in flight.
    for (game::EraView* view : app.GetScene().FindComponents<game::EraView>(true))
        view->FlyingChestClicked.Raise();
    app.StepFrames(2);
    game::ChestPreviewWindow* preview = Find<game::ChestPreviewWindow>();
    ASSERT_NE(preview, nullptr) << "the world opens the preview through the reward windows";
    // Fatal, because the lines below index into the row.
    ASSERT_EQ(preview->TopRow().size(), 3u);
    EXPECT_EQ(preview->TopRow()[0]->Text(), "2-6") << "the shipped chest's crystals";
    EXPECT_EQ(preview->TopRow()[2]->Text(), "Random creature");
    EXPECT_EQ(Texts(preview->BottomRow()), (std::vector<std::string>{"Creature", "10m", "10m"}))
        << "the creature prize, then x2 income and birth rate, ten minutes each";
}

TEST_F(RewardWindowsTest, EqualAmountsShowPlainDigitsAndASmallChestKeepsOneRow) {
    struct Case {
        std::vector<PossibleRewardChance> rewards;
        std::vector<std::string> top;
    };
    // Equal amounts are not shortened: twice 250000 gives "250000", whereas 1000 and 1500 give
    // "1K-1.5K". Crystals come before coins whatever the input order, and 90 minutes read "1h
    // 30m". With three texts or fewer the lower row stays empty.
    const Case cases[] = {
        {{CurrencyEntry("Soft", 250000), CurrencyEntry("Soft", 250000), CurrencyEntry("Hard", 3)},
         {"3", "250000"}},
        {{CurrencyEntry("Hard", 1000), CurrencyEntry("Hard", 1500), CurrencyEntry("Soft", 7)},
         {"1K-1.5K", "7"}},
        {{CurrencyEntry("Hard", 4), CurrencyEntry("Soft", 9),
          Booster(game::BoosterTypes::CreaturesSale_25, 90)},
         {"4", "9", "1h 30m"}},
    };
    for (const Case& c : cases) {
        game::ChestPreviewWindow* preview = OpenPreview(c.rewards);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(Texts(preview->TopRow()), c.top);
        EXPECT_TRUE(preview->BottomRow().empty());
        // Closed and stepped once, so that the next round finds its own window and not this one.
        Windows().ChestPreview().Close();
        app.StepFrames(1);
    }
}

TEST_F(RewardWindowsTest, AChestWithoutCrystalsOrCoinsIsADataError) {
    // Each chest lacks one of the two currencies the preview needs, hard in the first and soft in
    // the second. The exception must travel out through the helper.
    EXPECT_THROW(OpenPreview({CurrencyEntry("Soft", 5)}), game::MissingKeyError);
    EXPECT_THROW(OpenPreview({CurrencyEntry("Hard", 5)}), game::MissingKeyError);
}

TEST_F(RewardWindowsTest, OpeningAsksForTheChestVideoAndOnlyAWatchedOneOpensTheChest) {
    game::ChestPreviewWindow* preview = OpenPreview(ShippedLikeChest());
    ASSERT_NE(preview, nullptr);
    // Pressing closes the preview and asks for a video, but the chest itself has to wait for the
    // reward callback.
    preview->OpenButton().Press();
    app.StepFrames(1);
    EXPECT_EQ(Find<game::ChestPreviewWindow>(), nullptr) << "the preview closes at once";
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.requests[0].placement, "chest");

    ads.CloseEarly();
    app.StepFrames(1);
    EXPECT_EQ(Find<game::FlyingChestWindow>(), nullptr) << "an unwatched video opens nothing";

    // The second opening adds a second request, and Watch acts on that latest one, not on the one
    // closed early above.
    OpenPreview(ShippedLikeChest())->OpenButton().Press();
    ads.Watch();
    app.StepFrames(2);
    game::FlyingChestWindow* chest = Find<game::FlyingChestWindow>();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->Strip().VisibleItems().empty());
}

TEST_F(RewardWindowsTest, TheChestSpinsStopsOnASlotAndCreditsAndSavesThatRewardOnce) {
    SetBalance("Hard", 0);
    // Every slot shows its own amount, so the credited one names the slot that was won.
    std::vector<PossibleRewardChance> rewards;
    // Amounts 1 to 9 are all different and short enough to show as plain digits, so a slot's text
    // can be parsed back into its exact amount.
    for (int amount = 1; amount <= 9; ++amount) rewards.push_back(CurrencyEntry("Hard", amount));
    game::FlyingChestWindow* chest = OpenChest(rewards);
    ASSERT_NE(chest, nullptr);
    game::FlyingChestWindowController& controller = *Windows().Chest();
    engine::Button& button = *chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>();
    EXPECT_EQ(chest->GetNode().Find("Panel/Button/Label")->GetComponent<engine::Text>()->GetText(),
              "Spin");
    // Remembered before the press, since the direction of travel is judged by the content's x
    // becoming smaller.
    const float startX = chest->Strip().Scroll().Content()->AnchoredPosition().x;
    Shoot("FlyingChestWindow.png");

    button.Press();
    EXPECT_EQ(controller.CurrentPhase(), game::FlyingChestWindowController::Phase::Spinning);
    EXPECT_FALSE(button.IsInteractable());
    app.StepFrames(3);
    EXPECT_LT(chest->Strip().Scroll().Content()->AnchoredPosition().x, startX)
        << "the strip runs to the left";
    // Nine rewards are on the strip, so a limit of eight objects shows that slots are reused and
    // not built for each entry.
    EXPECT_LE(chest->Strip().ObjectCount(), 8u) << "only the slots in sight are objects";
    int wonIndex = -1;
    // Subscribed while the strip still runs, so the event of its stopping cannot be missed. An
    // index of -1 afterwards would mean that it never came.
    engine::Subscription ended =
        chest->SpinningEnded.Subscribe([&](int index) { wonIndex = index; });
    ASSERT_GT(StepUntil([&] { return !chest->IsSpinning(); }, 1200), 0) << "the strip stops";
    ASSERT_GE(wonIndex, 0);
    EXPECT_EQ(chest->NearestSlotIndex(), wonIndex);
    game::FlyingChestSlotControl* won = chest->VisibleSlot(wonIndex);
    ASSERT_NE(won, nullptr);
    // The balance was set to 0 at the start, so the whole balance must now equal the text of the
    // winning slot.
    const BigInteger amount = BigInteger::Parse(won->Text());

    EXPECT_EQ(Balance("Hard"), amount) << "credited the moment it stopped";
    EXPECT_EQ(SavedBalance("Hard"), amount) << "and saved";
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(chest->GetNode().Find("Panel/Button/Label")->GetComponent<engine::Text>()->GetText(),
              "OK");
    Shoot("FlyingChestWindow_won.png");

    button.Press();
    app.StepFrames(1);
    EXPECT_EQ(Find<game::FlyingChestWindow>(), nullptr);
    // Reading the saved balance again after the window has closed shows that the credit given at
    // the stop was not repeated by the button.
    EXPECT_EQ(SavedBalance("Hard"), amount) << "OK credits nothing more";
}

TEST_F(RewardWindowsTest, AStripStoppedBetweenTwoSlotsAwardsTheSlotWhoseCentreIsNearer) {
    struct Case {
        float share;  // of the way from slot 5's centre to slot 6's under the middle
        int won;
    };
    // Shares on both sides of one half, near it and near the ends. At 0.4 slot 5 is 0.4 of a slot
    // width from the middle and slot 6 is 0.6 away, so 5 wins; at 0.6 it is the other way round.
    const Case cases[] = {{0.4f, 5}, {0.6f, 6}, {0.05f, 5}, {0.95f, 6}};
    for (const Case& c : cases) {
        SetBalance("Hard", 0);
        std::vector<PossibleRewardChance> rewards;
        for (int amount = 1; amount <= 9; ++amount)
            rewards.push_back(CurrencyEntry("Hard", amount));
        game::FlyingChestWindow* chest = OpenChest(rewards);
        ASSERT_NE(chest, nullptr);
        engine::InfiniteScrollList& strip = chest->Strip();
        // The spin has to be started first, because the end of a spin is what awards a slot; the
        // position it reached is then overwritten.
        chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>()->Press();
        // Put the strip where the case says and let it come to rest there.
        strip.Scroll().StopMovement();
        strip.CenterOn(5);
        engine::RectTransform& content = *strip.Scroll().Content();
        // Moving the content to the left brings the next slot towards the middle. CenterOn(5) is
        // the zero point, so the shift is exactly the share of one slot width.
        content.SetAnchoredPosition(content.AnchoredPosition() -
                                    engine::Vector2{c.share * strip.ItemWidth(), 0});
        int wonIndex = -1;
        // Must be in place before the single step below, in which the strip, having no speed left,
        // is expected to end its spin.
        engine::Subscription ended =
            chest->SpinningEnded.Subscribe([&](int index) { wonIndex = index; });
        app.StepFrames(1);
        EXPECT_EQ(wonIndex, c.won) << "share " << c.share;
        ASSERT_NE(chest->VisibleSlot(c.won), nullptr);
        EXPECT_EQ(Balance("Hard"), BigInteger::Parse(chest->VisibleSlot(c.won)->Text()))
            << "share " << c.share;
        // The second press closes the won chest, which leaves the scene free for the next case.
        chest->GetNode().Find("Panel/Button")->GetComponent<engine::Button>()->Press();
        app.StepFrames(1);
    }
}

TEST_F(RewardWindowsTest, TheChestCannotBeLeftByTheBackKey) {
    ASSERT_NE(OpenChest({CurrencyEntry("Hard", 1)}), nullptr);
    // Two frames pass, so the key has been handled and a closing window would be gone by the
    // check.
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_NE(Find<game::FlyingChestWindow>(), nullptr);
}

TEST_F(RewardWindowsTest, SpinsThatWouldOverflowTheCapAreShownButNeverDrawn) {
    // Taken from the data so the test follows a changed cap. It must exceed 2, so that the reward
    // of 2 spins could fit an empty balance and is ruled out by the current one alone.
    const int cap = Currency().GetCurrencyData("Spin").MaxCount();
    ASSERT_GT(cap, 2);
    // The spins weigh 1000 against 1 for the crystals, so a draw that let them in would pick them
    // almost surely. The booster weighs 0, which leaves index 1 as the one possible result.
    const std::vector<PossibleRewardChance> rewards = {
        CurrencyEntry("Spin", 2, 1000), CurrencyEntry("Hard", 3, 1),
        Booster(game::BoosterTypes::IncreaseSoftCurrencyIncome_x2, 75, 0)};
    for (int opening = 0; opening < 6; ++opening) {
        // One below the cap, so 2 more would overshoot: with a cap of 10 the sum would be 9 + 2 =
        // 11. Both balances are reset for each opening, as the crystals won before would spoil the
        // comparison.
        SetBalance("Spin", cap - 1);
        SetBalance("Hard", 0);
        game::InterstitionRewardWindow* window = OpenInterstitionReward(rewards);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->PossibleRewards().size(), 3u) << "the spins are shown";
        EXPECT_EQ(window->PossibleRewards()[0]->Text(), "2");
        EXPECT_EQ(window->PossibleRewards()[2]->Text(), "1h 15m");
        window->GetNode().Find("Panel/Claim")->GetComponent<engine::Button>()->Press();
        // The reward is drawn within the press itself, before any frame is stepped; the animation
        // only leads up to it.
        EXPECT_EQ(Windows().InterstitionReward()->RewardIndex(), 1) << "opening " << opening;
        EXPECT_EQ(Balance("Spin"), BigInteger(cap - 1));
        EXPECT_EQ(SavedBalance("Hard"), BigInteger(3)) << "credited before the animation";
        // The claim button has work to do again only in the Won phase, so the test waits for that
        // before pressing.
        ASSERT_GT(StepUntil([&] {
                      return Windows().InterstitionReward()->CurrentPhase() ==
                             game::InterstitionRewardWindowController::Phase::Won;
                  }),
                  0);
        window->GetNode().Find("Panel/Claim")->GetComponent<engine::Button>()->Press();
        app.StepFrames(1);
        EXPECT_EQ(Find<game::InterstitionRewardWindow>(), nullptr);
        EXPECT_EQ(SavedBalance("Hard"), BigInteger(3)) << "the claim credits nothing more";
    }
}

TEST_F(RewardWindowsTest, TheHighlightHopsAndSettlesOnTheDrawnRewardThenClaimCloses) {
    // Only the first two entries can be drawn, since the others have chance 0, but the highlight
    // may pass over all five.
    std::vector<PossibleRewardChance> rewards = {
        CurrencyEntry("Soft", 300), CurrencyEntry("Hard", 3), CurrencyEntry("Hard", 8, 0),
        RandomCreature(0), Booster(game::BoosterTypes::BirthrateBoost_x2, 5, 0)};
    game::InterstitionRewardWindow* window = OpenInterstitionReward(rewards);
    ASSERT_NE(window, nullptr);
    engine::Button& claim = *window->GetNode().Find("Panel/Claim")->GetComponent<engine::Button>();
    engine::Text& label =
        *window->GetNode().Find("Panel/Claim/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label.GetText(), "Spin");
    Shoot("InterstitionRewardWindow.png");
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    ASSERT_NE(Find<game::InterstitionRewardWindow>(), nullptr) << "the back key does nothing";

    claim.Press();
    EXPECT_FALSE(claim.IsInteractable());
    // Read straight after the press and kept, to be compared with the place where the highlight
    // comes to rest.
    const int drawn = Windows().InterstitionReward()->RewardIndex();
    ASSERT_TRUE(drawn == 0 || drawn == 1) << drawn;
    int lastHighlight = -1;
    int hops = 0;
    // The end of the animation turns the hop count negative, which serves as the signal to leave
    // the loop while keeping the number: 12 becomes -12.
    engine::Subscription ended = window->SpinningAnimationEnded.Subscribe([&] { hops = -hops; });
    while (hops >= 0 && hops < 1000) {
        app.StepFrames(1);
        int highlighted = -1;
        int count = 0;
        for (std::size_t i = 0; i < window->PossibleRewards().size(); ++i)
            if (window->PossibleRewards()[i]->IsSelected()) {
                highlighted = static_cast<int>(i);
                ++count;
            }
        EXPECT_LE(count, 1) << "one highlight at a time";
        // Frames without a highlight are skipped, and a hop counts only when the index differs
        // from the last one seen. The sequence 0, 0, none, 2 gives two hops.
        if (highlighted >= 0 && highlighted != lastHighlight) {
            ++hops;
            lastHighlight = highlighted;
        }
    }
    // Also fails if the loop ran into its limit of 1000 hops, because the count is then still
    // positive and its negation far below 5.
    EXPECT_GE(-hops, 5) << "the highlight moved about";
    EXPECT_TRUE(window->PossibleRewards()[drawn]->IsSelected());
    EXPECT_TRUE(claim.IsInteractable());
    EXPECT_EQ(label.GetText(), "Claim");
    Shoot("InterstitionRewardWindow_won.png");
    claim.Press();
    app.StepFrames(1);
    EXPECT_EQ(Find<game::InterstitionRewardWindow>(), nullptr);
}

TEST_F(RewardWindowsTest, TheBonusEvolutionIsClaimedOnlyForAWatchedVideo) {
    game::PlanetController& planet = Planet();
    game::UnitController& unit = planet.AddUnit(0);
    // Kept as a reference because the handler compares addresses: the claim must pass on this very
    // database entry and the very unit that was added.
    const game::UnitData& next =
        Main().GetDatabase()->UnitsData().GetUnitData(*planet.GetUnitId(1));
    int claims = 0;
    // One subscription spans both offers below, so the final count of 1 covers the refused offer
    // as well as the accepted one.
    engine::Subscription claimed = Windows().BonusEvolution().BonusEvolutionClaimed.Subscribe(
        [&](game::UnitController& evolved, const game::UnitData& into) {
            ++claims;
            EXPECT_EQ(&evolved, &unit);
            EXPECT_EQ(&into, &next);
        });
    // The offer is made through the interface the world holds, which also checks that it leads to
    // the reward windows.
    game::IBonusEvolutionWindow& world = *Main().Context()->world.worldWindows.bonusEvolution;

    world.ShowBonusEvolution(unit, next);
    app.StepFrames(2);
    game::BonusEvolutionWindow* window = Find<game::BonusEvolutionWindow>();
    ASSERT_NE(window, nullptr);
    Shoot("BonusEvolutionWindow.png");
    window->ClaimButton().Press();
    // The button locks with the first press, so a second touch cannot ask for another video while
    // one is pending.
    EXPECT_FALSE(window->ClaimButton().IsInteractable()) << "one request per offer";
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.requests[0].placement, "bonus_evolution");
    ads.CloseEarly();
    app.StepFrames(1);
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(Find<game::BonusEvolutionWindow>(), nullptr) << "the video closed, so does the offer";

    world.ShowBonusEvolution(unit, next);
    app.StepFrames(2);
    Find<game::BonusEvolutionWindow>()->ClaimButton().Press();
    // Runs the reward callback and then the close callback; the claim must come from the first and
    // must not be repeated by the second.
    ads.Watch();
    app.StepFrames(1);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Find<game::BonusEvolutionWindow>(), nullptr);
}

TEST_F(RewardWindowsTest, TheBackKeyTurnsTheBonusEvolutionDownWithoutAVideo) {
    game::UnitController& unit = Planet().AddUnit(0);
    Main().Context()->world.worldWindows.bonusEvolution->ShowBonusEvolution(
        unit, Main().GetDatabase()->UnitsData().GetUnitData(*Planet().GetUnitId(1)));
    app.StepFrames(2);
    ASSERT_NE(Find<game::BonusEvolutionWindow>(), nullptr);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(Find<game::BonusEvolutionWindow>(), nullptr);
    // Refusing by the key must not pass through the advertisement gate at all, so the list has to
    // be empty and not merely without a reward.
    EXPECT_TRUE(ads.requests.empty());
}

}  // namespace
