/*
 * Checks a cache that scales a texture to a requested size and keeps the copy once that size has
 * been asked for again. The fixture makes one 8 x 8 picture, and the tests steer the cache through
 * the order of Scaled and EndFrame calls, the latter standing for the passing of frames. What is
 * kept is judged by comparing the cache's byte total with four bytes per pixel.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ScaledPictureCache.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "support/HeadlessApp.h"

namespace {

class ScaledPictureCacheTest : public ::testing::Test {
protected:
    ScaledPictureCacheTest() {
        engine::SurfacePtr surface = engine::CreateRgbaSurface(8, 8);
        for (int y = 0; y < 8; ++y) {
            // Rows are stepped by pitch, because a surface may pad each row beyond its 8 * 4 bytes
            // of pixels.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < 8; ++x) {
                row[4 * x] = static_cast<std::uint8_t>(x * 30);
                row[4 * x + 1] = static_cast<std::uint8_t>(y * 30);
                row[4 * x + 2] = 90;
                // Full alpha everywhere is what lets the scaled copy be expected to report itself
                // opaque.
                row[4 * x + 3] = 255;
            }
        }
        picture = app.Graphics().CreateTexture(*surface);
    }

    // Asks the picture at width x height twice, as two frames drawing it do.
    const engine::Texture* AskTwice(engine::ScaledPictureCache& cache, int width, int height) {
        cache.Scaled(*picture, whole, width, height);
        cache.EndFrame();
        return cache.Scaled(*picture, whole, width, height);
    }

    static std::size_t Bytes(int width, int height) {
        return static_cast<std::size_t>(width) * height * 4;
    }

    // Declared before the picture, so the app exists when the constructor body makes the texture,
    // and the fixture lets go of the texture before the app is destroyed.
    engine::App app{testing_support::HeadlessOptions()};
    std::shared_ptr<engine::Texture> picture;
    const SDL_Rect whole{0, 0, 8, 8};
};

TEST_F(ScaledPictureCacheTest, ASizeAskedAgainIsKeptAndDrawnFromTheSameCopy) {
    engine::ScaledPictureCache cache;
    const engine::Texture* once = cache.Scaled(*picture, whole, 16, 16);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->Width(), 16);
    EXPECT_TRUE(once->IsOpaque());
    EXPECT_EQ(cache.Bytes(), 0u) << "a size asked once (a growing picture) is not kept";
    const engine::Texture* kept = cache.Scaled(*picture, whole, 16, 16);
    EXPECT_EQ(cache.Bytes(), Bytes(16, 16));
    EXPECT_EQ(cache.Scaled(*picture, whole, 16, 16), kept) << "scaled once, drawn from then on";
}

TEST_F(ScaledPictureCacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyDrawnAndTheUnused) {
    // The budget is 1024 + 1600 = 2624 bytes. Adding the 12 x 12 copy's 576 would make 3200, so
    // one copy has to go.
    engine::ScaledPictureCache cache(Bytes(16, 16) + Bytes(20, 20));
    const engine::Texture* first = AskTwice(cache, 16, 16);
    AskTwice(cache, 20, 20);
    cache.EndFrame();
    // Besides checking the pointer, this draws the 16 x 16 copy again, which leaves the 20 x 20
    // one as the longest undrawn.
    EXPECT_EQ(cache.Scaled(*picture, whole, 16, 16), first) << "both fit";
    cache.EndFrame();
    const engine::Texture* third = AskTwice(cache, 12, 12);
    EXPECT_LE(cache.Bytes(), Bytes(16, 16) + Bytes(20, 20));
    EXPECT_EQ(cache.Bytes(), Bytes(16, 16) + Bytes(12, 12))
        << "the 20 x 20 copy, drawn longest ago, made room";
    EXPECT_EQ(cache.Scaled(*picture, whole, 12, 12), third);

    // The inclusive bound ends UnusedFrames + 1 frames without a draw.
    for (std::uint64_t frame = 0; frame <= engine::ScaledPictureCache::UnusedFrames; ++frame)
        cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), 0u) << "copies not drawn for a while are released";
}

}  // namespace
