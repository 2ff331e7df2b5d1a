#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SurfacePtr.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/level/EraView.h"
#include "game/level/UnitView.h"
#include "game/screens/CountingAmountText.h"
#include "game/screens/TopPanelView.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// The booted game drawn as the real-time loop draws it: a frame only when it shows something
// else than the last one drawn.
class StillScreenTest : public testing_support::BootedGameTest {
protected:
    StillScreenTest() : BootedGameTest(testing_support::BootOptions::ReturningPlayer()) {}

    // Steps `frames` frames, each drawn if it changed; how many were drawn.
    int FramesDrawnOver(int frames) {
        const std::uint64_t before = app.FramesDrawn();
        for (int i = 0; i < frames; ++i) {
            app.StepFrames(1);
            app.RenderFrameIfChanged();
        }
        return static_cast<int>(app.FramesDrawn() - before);
    }
    // Steps until a whole second passes without drawing; false when none does in a minute.
    bool WaitForStillness() {
        for (int second = 0; second < 60; ++second)
            if (FramesDrawnOver(60) == 0) return true;
        return false;
    }
};

TEST_F(StillScreenTest, AStillScreenIsNotDrawnAgainWhileAChangedLabelOrAMovedCreatureIs) {
    ASSERT_GT(StepUntil([&] { return !Main().IsLoading(); }, 900), 0);
    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    game::EraController& era = *planet.EraControllers().Value().front();
    // A full field: the egg timer's bar stands at "Full".
    while (era.CanSpawnUnit().Value()) era.OpenBox(planet.AddUnit(0));
    ASSERT_FALSE(ShownEra().Units().empty());
    app.StepFrames(60);
    // Eggs wobble and creatures wander on the game's clock: stopped, nothing moves by itself.
    app.GetTime().SetTimeScale(0);
    ASSERT_TRUE(WaitForStillness()) << "the settled main screen keeps being drawn";
    EXPECT_EQ(FramesDrawnOver(120), 0) << "two more still seconds cost no drawing";

    engine::Text& gems = *app.GetScene()
                              .FindComponent<game::TopPanelView>()
                              ->HardCurrencyText()
                              .GetNode()
                              .GetComponentInChildren<engine::Text>();
    gems.SetText(gems.GetText() + "5");
    EXPECT_EQ(FramesDrawnOver(2), 1) << "the gem balance's new label is drawn, once";
    ASSERT_TRUE(WaitForStillness());

    game::UnitView& creature = *ShownEra().Units().front();
    const engine::Vector2 from = Pixels(creature.Position());
    app.GetInput().InjectPointerDown(from);
    EXPECT_GT(FramesDrawnOver(1), 0) << "the creature is picked up";
    for (int step = 1; step <= 4; ++step) {
        app.GetInput().InjectPointerMove(from + engine::Vector2{0, -12.0f * step});
        EXPECT_EQ(FramesDrawnOver(1), 1) << "the dragged creature moves in step " << step;
    }
    app.GetInput().InjectPointerUp(from + engine::Vector2{0, -48.0f});
    EXPECT_TRUE(WaitForStillness()) << "the dropped creature settles";
}

// The booted game in a window of SDL's dummy video driver (no display needed), which the
// player resizes from the authored 540x960 to a phone's 1080x1920.
class ResizedWindowTest : public testing_support::BootedGameTest {
protected:
    ResizedWindowTest() : BootedGameTest(WindowOptions()) {}

    static testing_support::BootOptions WindowOptions() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        testing_support::BootOptions options = testing_support::BootOptions::ReturningPlayer();
        options.headless = false;
        return options;
    }
};

TEST_F(ResizedWindowTest, AResizedWindowIsLaidOutAndDrawnAtItsNewSizeWithSharperPictures) {
    ASSERT_GT(StepUntil([&] { return !Main().IsLoading(); }, 900), 0);
    app.StepFrames(30);
    app.RenderFrame();
    const engine::SurfacePtr small = app.Graphics().ReadPixels();
    ASSERT_EQ(small->w, 540);
    const float smallDensity = app.GetResources().GetSprite("Sparkle").PixelsPerUnit();

    SDL_SetWindowSize(app.Graphics().Window(), 1080, 1920);
    app.StepFrames(1);
    app.RenderFrame();
    EXPECT_EQ(app.GetScene().ScreenSize().x, 1080.0f);
    EXPECT_EQ(app.GetScene().ScreenSize().y, 1920.0f);
    const engine::SurfacePtr large = app.Graphics().ReadPixels();
    ASSERT_EQ(large->w, 1080);
    ASSERT_EQ(large->h, 1920);
    EXPECT_EQ(app.GetResources().GetSprite("Sparkle").PixelsPerUnit(), 2 * smallDensity)
        << "pictures are made again with twice the pixels";

    // Halved, the large picture is the small one: the same layout at twice the size, not the
    // old one in a corner. Creatures wander between the two frames, so compare on average.
    double difference = 0;
    for (int y = 0; y < 960; ++y) {
        const auto* smallRow = static_cast<const std::uint8_t*>(small->pixels) + y * small->pitch;
        for (int x = 0; x < 540; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    const auto* row = static_cast<const std::uint8_t*>(large->pixels) +
                                      (2 * y + dy) * large->pitch;
                    for (int dx = 0; dx < 2; ++dx) sum += row[(2 * x + dx) * 4 + channel];
                }
                difference += std::abs(sum / 4.0 - smallRow[x * 4 + channel]);
            }
        }
    }
    EXPECT_LT(difference / (540.0 * 960.0 * 3.0), 4.0) << "levels per channel on average";
}

}  // namespace
