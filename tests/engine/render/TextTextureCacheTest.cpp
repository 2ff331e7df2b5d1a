// Rendered texts: what tells them apart, and emoji resampled once to the size they are drawn.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "support/HeadlessApp.h"

namespace engine {
namespace {

constexpr int EmojiSize = 109;  // the one size of the colour-emoji font

// Copies the target row by row, because its pitch may be wider than its pixels, into one packed
// list of w * h values. The result is a copy, so it stays as it was when the next frame is drawn
// over the target.
std::vector<std::uint32_t> TargetPixels(GraphicsDevice& device) {
    SDL_Surface& target = *device.Target();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < target.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch);
        pixels.insert(pixels.end(), row, row + target.w);
    }
    return pixels;
}

// The largest difference of one channel between two pictures of the same size.
int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // The loop runs over a's length, so b must be at least as long.
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compares all four bytes of a pixel, alpha included. Which byte is which channel does not
        // matter, as both pictures are split the same way.
        for (int shift = 0; shift < 32; shift += 8) {
            const int difference = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                            static_cast<int>((b[i] >> shift) & 0xFF));
            largest = std::max(largest, difference);
        }
    }
    return largest;
}

// The same picture as a texture the painter cannot blend itself, so the renderer draws it.
Texture WithoutPixels(GraphicsDevice& device, const Texture& texture) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < texture.Height(); ++y) {
        pixels.insert(pixels.end(), texture.Row(y), texture.Row(y) + texture.Width());
    }
    // The surface borrows the vector's memory instead of copying it, so pixels must outlive it.
    // Being declared later, the surface is destroyed first.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture.Width(),
                                                          texture.Height(), 32, texture.Width() * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    // Copies the picture into the renderer's texture, so neither the surface nor the vector is
    // needed after this.
    SDL_Texture* handle = SDL_CreateTextureFromSurface(device.Renderer(), surface.get());
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Built from the handle and size alone, with no rows of pixels passed along, which is what
    // keeps the painter from blending it itself.
    return Texture(handle, texture.Width(), texture.Height());
}

class TextTextureCacheTest : public ::testing::Test {
protected:
    App app{testing_support::HeadlessOptions()};
    // Works on the app's device, so it is declared after the app and destroyed before it.
    TextTextureCache cache{app.Graphics()};
    Font& bold = app.GetResources().GetFont("Bold", 28);
};

// Each case asks for a look twice. The first request must render a new texture or return one of
// the two baselines, as the case says; the second must return the same pointer with no further
// rendering.
TEST_F(TextTextureCacheTest, ATextIsRenderedOnceForEachLookThatChangesItsPixels) {
    using Style = TextTextureCache::Style;
    Font& regular = app.GetResources().GetFont("Regular", 28);
    Font& larger = app.GetResources().GetFont("Bold", 30);
    Style outlined;
    outlined.outlineWidth = 2;
    struct Case {
        std::string name;
        std::function<const Texture*()> get;
        bool rendered;  // a texture of its own, or the plain one
    };
    // Makes a request whose style is the default with one change. The change is captured by value
    // because the parameter is gone when the request runs; the rest is captured by reference and
    // lives as long as the test.
    auto plainWith = [&](std::function<void(Style&)> change) {
        return [&, change] {
            Style style;
            change(style);
            return cache.Get(bold, "+125K", style);
        };
    };
    // Starts from the outlined style instead, for settings that count only when there is an
    // outline, such as the fill and outline colours.
    auto outlinedWith = [&](std::function<void(Style&)> change) {
        return [&, change] {
            Style style = outlined;
            change(style);
            return cache.Get(bold, "+125K", style);
        };
    };
    // The two baselines are rendered before any case, so the counts taken in the loop do not
    // include them.
    const Texture* plain = cache.Get(bold, "+125K");
    const Texture* outline = cache.Get(bold, "+125K", outlined);
    // The cases share one cache and run in order, so each one marked true needs a look that no
    // earlier case has used. The last three differ from plain only in settings that leave its
    // pixels alone: a drawn size, for one, counts only with both width and height, so a width of
    // 40 alone gives the plain texture.
    const std::vector<Case> cases = {
        {"another text", [&] { return cache.Get(bold, "+125M"); }, true},
        {"another family", [&] { return cache.Get(regular, "+125K"); }, true},
        {"another size", [&] { return cache.Get(larger, "+125K"); }, true},
        {"wrapped", plainWith([](Style& s) { s.wrapWidth = 200; }), true},
        {"aligned right", plainWith([](Style& s) { s.align = TextTextureCache::Align::Right; }),
         true},
        {"drawn at another size",
         plainWith([](Style& s) { s.drawnWidth = 40, s.drawnHeight = 20; }), true},
        {"a wider outline", outlinedWith([](Style& s) { s.outlineWidth = 3; }), true},
        {"another outlined fill", outlinedWith([](Style& s) { s.fill = Color(1, 0, 0); }), true},
        {"another outline colour", outlinedWith([](Style& s) { s.outline = Color(0, 0, 1); }),
         true},
        {"plain text in another colour (tinted when drawn)",
         plainWith([](Style& s) { s.fill = Color(1, 0, 0); }), false},
        {"plain text with an outline colour but no outline",
         plainWith([](Style& s) { s.outline = Color(0, 1, 0); }), false},
        {"half a drawn size", plainWith([](Style& s) { s.drawnWidth = 40; }), false},
    };
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(outline, plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, since the earlier ones have already raised the count.
        const auto renders = cache.RenderCount();
        const Texture* first = c.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache.RenderCount(), renders + (c.rendered ? 1 : 0));
        EXPECT_EQ(first == plain || first == outline, !c.rendered);
        EXPECT_EQ(c.get(), first) << "asked again, it comes from the cache";
        EXPECT_EQ(cache.RenderCount(), renders + (c.rendered ? 1 : 0));
    }
    // After all the other looks, the first two are still held under the same pointers, neither
    // dropped nor rendered again.
    EXPECT_EQ(cache.Get(bold, "+125K"), plain);
    EXPECT_EQ(cache.Get(bold, "+125K", outlined), outline);
}

TEST_F(TextTextureCacheTest, EmojiResampledToTheirDrawnSizeLookAsIfScaledWhenDrawn) {
    Font& emoji = app.GetResources().GetFont("Emoji", EmojiSize);
    GraphicsDevice device({"Emoji", 48, 40, true});
    Painter painter(device);
    TextTextureCache cache(device);  // textures of this renderer
    const Texture* glyph = cache.Get(emoji, "🐥");
    ASSERT_NE(glyph, nullptr);
    // The largest size asked for below is 37 wide, so each case really scales the glyph down.
    ASSERT_GT(glyph->Width(), 60);
    // Flips y, so that rectangles given with y up land on pixel rows that count downward.
    const Affine2 yDown = Affine2::FromTRS({0, 0}, 0, {1, -1});
    struct Case {
        int width;
        int height;
        Color color;
    };
    // The third case draws at half alpha, so that tinting and blending are compared as well as
    // size.
    for (const Case& c : {Case{31, 29, Color::White()}, Case{37, 35, Color::White()},
                          Case{24, 22, Color(1, 1, 1, 0.5f)}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TextTextureCache::Style drawn;
        drawn.drawnWidth = c.width;
        drawn.drawnHeight = c.height;
        const Texture* resampled = cache.Get(emoji, "🐥", drawn);
        ASSERT_NE(resampled, nullptr);
        EXPECT_EQ(resampled->Width(), c.width);
        EXPECT_EQ(resampled->Height(), c.height);
        // Taken after the first request at this size, so any rise would mean that the second one
        // rendered again.
        const auto renders = cache.RenderCount();
        EXPECT_EQ(cache.Get(emoji, "🐥", drawn), resampled);
        EXPECT_EQ(cache.RenderCount(), renders) << "served again at that size";

        // Covers y from -(3 + height) to -3, which the flip turns into rows 3 to 3 + height. The
        // largest case, 37x35, ends at column 42 and row 38, inside the 48x40 target.
        const Rect place{5, -(3.0f + c.height), static_cast<float>(c.width),
                         static_cast<float>(c.height)};
        // The quad must cover exactly the asked number of pixels. Otherwise the resampled picture
        // would be scaled a second time when drawn and the comparison would mean nothing.
        const SDL_Rect pixels = painter.PixelRect(yDown, place).value();
        EXPECT_EQ(pixels.w, c.width);
        EXPECT_EQ(pixels.h, c.height);
        // Draws the whole texture into the same place over the same background, whatever its size:
        // the full glyph is scaled down on the way, the resampled one goes pixel for pixel.
        auto drawWith = [&](const Texture& texture) {
            painter.BeginFrame(Color::FromBytes(30, 90, 160));
            painter.DrawQuad(texture, {0, 0, texture.Width(), texture.Height()}, yDown, place,
                             c.color);
            painter.EndFrame();
            return TargetPixels(device);
        };
        // Through the renderer both ways, the resampled picture blended as the renderer blends
        // a picture it scales, so that only the resampling is compared.
        const Texture glyphThroughRenderer = WithoutPixels(device, *glyph);
        // The reference picture: the full-size glyph, scaled by the renderer while it draws.
        const std::vector<std::uint32_t> scaledOnDraw = drawWith(glyphThroughRenderer);
        const Texture throughRenderer = WithoutPixels(device, *resampled);
        EXPECT_LE(LargestDifference(scaledOnDraw, drawWith(throughRenderer)), 1);
        // The painter's own blending rounds to nearest where the renderer's rounds down.
        const std::vector<std::uint32_t> fromCache = drawWith(*resampled);
        EXPECT_LE(LargestDifference(scaledOnDraw, fromCache), 3);
        // An empty frame to compare with. Two blank pictures would pass the checks above, so the
        // emoji must also differ clearly from the bare background.
        painter.BeginFrame(Color::FromBytes(30, 90, 160));
        painter.EndFrame();
        EXPECT_GT(LargestDifference(fromCache, TargetPixels(device)), 100) << "the emoji shows";
    }
}

TEST(TextEmojiTest, ALabelShowsItsEmojiAtTheSizeItHasNow) {
    // A label that grew draws its emoji as a label made at that size does, not a stale size.
    auto drawn = [](bool grown) {
        // Each call has a scene of its own, so nothing rendered for one label can serve the other.
        testing_support::UiTestScene ui({200, 100});
        Node& node = ui.Add(ui.Root(), "Label", {180, 80});
        Text& text = node.AddComponent<Text>();
        text.SetFontSize(grown ? 20 : 36);
        text.SetText("🐥 12");
        // The frame at size 20 has to be drawn before the label grows; without it no emoji of the
        // old size would exist to be wrongly reused.
        ui.Frame();
        if (grown) {
            text.SetFontSize(36);
            ui.Frame();
        }
        return TargetPixels(ui.GetApp().Graphics());
    };
    const std::vector<std::uint32_t> grown = drawn(true);
    // No tolerance here: both labels end at size 36 and must give identical pixels.
    EXPECT_EQ(grown, drawn(false));
}

}  // namespace
}  // namespace engine
