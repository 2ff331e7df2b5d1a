#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/AutoplayBot.h"
#include "autoplay/PointerGesture.h"
#include "autoplay/ScreenReader.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/UnitView.h"
#include "support/BootedGameTest.h"

namespace {

// The bot's eyes and hands on the booted game: what it reads is where a touch lands, and its
// gestures do what a finger's would.
class AutoplayBotTest : public testing_support::BootedGameTest {
protected:
    // Past the tutorial: these cases are about the bot's aim, not about the guided first merge.
    AutoplayBotTest()
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, /*tutorialFinished=*/true) {}
    void Play(autoplay::PointerGesture gesture) {
        while (gesture.PlayFrame(app.GetInput())) app.StepFrames(1, 1 / 3.0f);
        app.StepFrames(1, 1 / 3.0f);
    }
    autoplay::ScreenReader reader{app};
};

TEST_F(AutoplayBotTest, DraggingOneHatchedCreatureOntoItsTwinMergesThem) {
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return !main.IsLoading(); }), 0);
    ASSERT_GT(StepUntil([&] { return reader.Field().landedEggs.size() >= 2; }, 60 * 60), 0);
    for (int hatched = 0; hatched < 2; ++hatched) {
        const autoplay::FieldSnapshot field = reader.Field();
        ASSERT_FALSE(field.landedEggs.empty());
        Play(autoplay::PointerGesture::Tap(field.landedEggs.front()));
    }
    const autoplay::FieldSnapshot hatched = reader.Field();
    ASSERT_EQ(hatched.creatures.size(), 2u) << "the taps the reader aimed hatched both eggs";
    ASSERT_EQ(hatched.creatures[0].look, hatched.creatures[1].look);

    // A long drag to the far corner of the field: the creature follows the finger all the way.
    const engine::Vector2 screen = app.GetScene().ScreenSize();
    const engine::Vector2 twin = hatched.creatures[1].position;
    const engine::Vector2 away{twin.x < screen.x / 2 ? screen.x * 0.85f : screen.x * 0.15f,
                               twin.y < screen.y / 2 ? screen.y * 0.68f : screen.y * 0.25f};
    Play(autoplay::PointerGesture::Drag(hatched.creatures[0].position, away));
    const autoplay::FieldSnapshot moved = reader.Field();
    ASSERT_EQ(moved.creatures.size(), 2u) << "too far from its twin to merge";
    const auto dragged = std::find_if(moved.creatures.begin(), moved.creatures.end(),
                                      [&](const autoplay::FieldCreature& creature) {
                                          return creature.id == hatched.creatures[0].id;
                                      });
    ASSERT_NE(dragged, moved.creatures.end());
    EXPECT_LT((dragged->position - away).Length(), 40.0f)
        << "dropped at " << dragged->position.x << "," << dragged->position.y;

    // Onto its twin: the pair merges into one creature of another look.
    const auto target =
        dragged == moved.creatures.begin() ? moved.creatures.begin() + 1 : moved.creatures.begin();
    Play(autoplay::PointerGesture::Drag(dragged->position, target->position));
    ASSERT_GT(StepUntil([&] { return reader.ShownEra()->Units().size() == 1; }, 120), 0)
        << "the pair merged";
    EXPECT_NE(reader.ShownEra()->Units()[0]->GetSprite(), hatched.creatures[0].look);
    ASSERT_NE(reader.TopWindow(), nullptr) << "a new creature is announced over the field";
    EXPECT_EQ(autoplay::ScreenReader::WindowName(*reader.TopWindow()), "NewCreatureWindow");
    EXPECT_TRUE(reader.Field().creatures.empty()) << "the announcement covers the field";
}

// A creature hopping beside an egg covers other points from frame to frame: the bot's touch goes
// down on the very picture it read, not a frame later, when the aimed point may be the creature's.
TEST_F(AutoplayBotTest, TheBotsTapGoesDownInTheFrameItWasAimedIn) {
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return !main.IsLoading(); }), 0);
    ASSERT_GT(StepUntil([&] { return reader.Field().landedEggs.size() >= 1; }, 60 * 60), 0);
    autoplay::AutoplayBot bot(app);
    int downsOnEggs = 0;
    for (int frame = 0; frame < 60 * 10 && downsOnEggs < 2; ++frame) {
        app.StepFrames(1);
        const int cracked = bot.Activity().eggsCracked;
        bot.Step();
        const std::vector<engine::Input::PointerSample> samples =
            app.GetInput().TakePointerSamples();
        if (bot.Activity().eggsCracked > cracked) {
            // Aimed at an egg in this step: the press is already on its way, onto the egg.
            const auto down = std::find_if(samples.begin(), samples.end(), [](const auto& sample) {
                return sample.phase == engine::Input::Phase::Down;
            });
            ASSERT_NE(down, samples.end()) << "the tap waits for another frame";
            const engine::Node* hit = app.Pointer().Raycast(app.GetScene(), down->position);
            ASSERT_NE(hit, nullptr);
            EXPECT_NE(hit->GetComponentInParent<game::EggView>(), nullptr)
                << "pressed " << hit->Name();
            ++downsOnEggs;
        }
        for (const engine::Input::PointerSample& sample : samples) {
            if (sample.phase == engine::Input::Phase::Down)
                app.GetInput().InjectPointerDown(sample.position);
            if (sample.phase == engine::Input::Phase::Move)
                app.GetInput().InjectPointerMove(sample.position);
            if (sample.phase == engine::Input::Phase::Up)
                app.GetInput().InjectPointerUp(sample.position);
        }
    }
    EXPECT_EQ(downsOnEggs, 2) << "the bot went for two eggs";
}

}  // namespace
