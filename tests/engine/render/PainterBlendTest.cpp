// The headless painter's own blending, pixel by pixel against the textbook formula.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "support/HeadlessApp.h"

namespace {

constexpr int TargetWidth = 24;
constexpr int TargetHeight = 6;

// Index 0 is blue, 1 green, 2 red and 3 alpha in an ARGB8888 pixel, so Channel(0xFF3C7A19, 2) is
// 0x3C.
std::uint32_t Channel(std::uint32_t pixel, int index) { return (pixel >> (8 * index)) & 0xFFu; }

// Rounds to nearest and never meets a tie, as 255 is odd: a remainder of 127 goes down, (127 +
// 127) / 255 being 0, and 128 goes up, (128 + 127) / 255 being 1.
std::uint32_t Divide255(std::uint32_t value) { return (value + 127) / 255; }

// Straight-alpha "over" on an opaque pixel, every product rounded to nearest.
std::uint32_t ReferenceOver(std::uint32_t texel, std::uint32_t under, engine::Color tint) {
    // Blue comes first to line up with the indices of Channel. The loop below tints the alpha
    // along with the colours.
    const std::uint32_t tints[4] = {tint.B8(), tint.G8(), tint.R8(), tint.A8()};
    std::uint32_t tinted[4];
    for (int c = 0; c < 4; ++c) tinted[c] = Divide255(Channel(texel, c) * tints[c]);
    std::uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        // The tinted alpha weighs the source and its complement the pixel below, and the sum is
        // divided once: 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 = 150.
        result |= Divide255(tinted[c] * tinted[3] + Channel(under, c) * (255 - tinted[3]))
                  << (8 * c);
    }
    return result;
}

// A picture of `width` x 3 texels with every kind of alpha, in rows that start and end clear,
// opaque or in between, so that row spans, opaque runs, blocks and leftovers are all crossed.
std::vector<std::uint32_t> MixedTexels(int width) {
    const std::uint32_t alphas[] = {0, 255, 255, 255, 255, 1, 128, 254, 255, 0, 0, 0, 0, 77};
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each row starts five entries further on, so at 17 columns the first row runs from
            // alpha 0 to 255, the second from 1 to 254 and the third from 0 to 0.
            const std::uint32_t alpha = alphas[(x + 5 * y) % std::size(alphas)];
            const std::uint32_t red = (x * 37 + y * 11) & 0xFF;
            const std::uint32_t green = (x * 73 + 90) & 0xFF;
            // This goes below zero as x grows, and the mask keeps the low byte: x = 16 in the
            // first row gives -49, hence 207.
            const std::uint32_t blue = (255 - x * 19 - y * 50) & 0xFF;
            texels.push_back(alpha << 24 | red << 16 | green << 8 | blue);
        }
    }
    return texels;
}

std::vector<std::uint32_t> Filled(int count, std::uint32_t texel) {
    return std::vector<std::uint32_t>(count, texel);
}

class PainterBlendTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::Texture> MakeTexture(int width, int height,
                                                 const std::vector<std::uint32_t>& texels) {
        engine::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes and may exceed width * 4, so the row is found on a byte
            // pointer before the cast.
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] = texels[y * width + x];
        }
        return device.CreateTexture(*surface);
    }

    // The texture with its top left corner at pixel (x, y), unscaled.
    void Draw(const engine::Texture& texture, int x, int y, engine::Color color) {
        // The flip turns y-up quads into rows counted downwards. A picture 3 high at y = 1 gets a
        // rectangle from -4 to -1, which lands on rows 1 to 3.
        const engine::Affine2 yDown = engine::Affine2::FromTRS({0, 0}, 0, {1, -1});
        const float width = static_cast<float>(texture.Width());
        const float height = static_cast<float>(texture.Height());
        painter.DrawQuad(texture, {0, 0, texture.Width(), texture.Height()}, yDown,
                         {static_cast<float>(x), -(static_cast<float>(y) + height), width, height},
                         color);
    }

    // Hands out a reference into the output itself, so a test can plant a pixel as well as read
    // one. The coordinates are not checked.
    std::uint32_t& Target(int x, int y) {
        SDL_Surface& target = *device.Target();
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                y * target.pitch)[x];
    }

    // Members are built in this order and destroyed in reverse: SDL must run before the device
    // exists, and the painter must go before the device it draws to.
    engine::App app{testing_support::HeadlessOptions()};  // starts SDL
    engine::GraphicsDevice device{{"Blend", TargetWidth, TargetHeight, true}};
    engine::Painter painter{device};
};

TEST_F(PainterBlendTest, BlendsLikeTheReferenceFormulaInEveryCase) {
    const int width = 17;
    const std::vector<std::uint32_t> mixed = MixedTexels(width);
    const std::vector<std::uint32_t> opaque = Filled(width * 3, 0xFF3C7A19u);
    const std::vector<std::uint32_t> clear = Filled(width * 3, 0x00FFFFFFu);
    struct Case {
        std::string name;
        // Refers to the vectors above, which must outlive the list of cases.
        const std::vector<std::uint32_t>& texels;
        int x;
        int y;
        engine::Color color;
        std::optional<SDL_Rect> clip;
    };
    const engine::Color white = engine::Color::White();
    const std::vector<Case> cases = {
        {"every alpha, untinted", mixed, 3, 1, white, {}},
        {"every alpha, tinted", mixed, 3, 1, {0.5f, 1.0f, 0.25f, 0.6f}, {}},
        {"every alpha, faded by the material", mixed, 2, 2, white.WithAlpha(0.5f), {}},
        {"every alpha, fully faded", mixed, 2, 2, white.WithAlpha(0.0f), {}},
        {"opaque, copied", opaque, 4, 0, white, {}},
        {"opaque, faded", opaque, 4, 0, white.WithAlpha(0.3f), {}},
        {"clear", clear, 1, 1, white, {}},
        {"cut by the left and top edges", mixed, -6, -1, white, {}},
        {"cut by the right and bottom edges", mixed, TargetWidth - 9, TargetHeight - 2, white, {}},
        {"cut by a clip", mixed, 2, 0, white, SDL_Rect{5, 1, 9, 2}},
        {"tinted and cut by a clip", mixed, 2, 0, {1.0f, 0.2f, 0.7f, 0.9f}, SDL_Rect{7, 0, 6, 6}},
    };
    // An opaque backdrop of varied colours, so that what lies under every texel differs.
    std::vector<std::uint32_t> backdropTexels;
    for (int i = 0; i < TargetWidth * TargetHeight; ++i) {
        // The unsigned product wraps modulo 2^32 and the shift leaves 24 bits of colour, so the
        // top byte stays 0xFF and the pixel opaque, as ReferenceOver requires.
        backdropTexels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u) >> 8);
    }
    const auto backdrop = MakeTexture(TargetWidth, TargetHeight, backdropTexels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texture = MakeTexture(width, 3, c.texels);
        painter.BeginFrame(engine::Color::Black());
        // Drawn before the clip is pushed, so that it covers the whole output and every pixel
        // outside the clip has a known value.
        Draw(*backdrop, 0, 0, white);
        if (c.clip) painter.PushClip(*c.clip);
        Draw(*texture, c.x, c.y, c.color);
        if (c.clip) painter.PopClip();
        painter.EndFrame();
        for (int y = 0; y < TargetHeight; ++y) {
            for (int x = 0; x < TargetWidth; ++x) {
                const std::uint32_t under = backdropTexels[y * TargetWidth + x];
                // Position inside the picture. With the picture at (-6, -1), pixel (0, 0) reads
                // texel (6, 1): six columns and one row are cut away.
                const int u = x - c.x;
                const int v = y - c.y;
                const bool inside = u >= 0 && u < width && v >= 0 && v < 3;
                const bool clipped = c.clip && !(x >= c.clip->x && x < c.clip->x + c.clip->w &&
                                                 y >= c.clip->y && y < c.clip->y + c.clip->h);
                // With a tint alpha of 0 the formula would give the same answer, as
                // Divide255(under * 255) is `under`.
                const std::uint32_t expected =
                    inside && !clipped && c.color.A8() > 0
                        ? ReferenceOver(c.texels[v * width + u], under, c.color)
                        : under;
                const std::uint32_t drawn = Target(x, y);
                for (int channel = 0; channel < 4; ++channel) {
                    ASSERT_EQ(Channel(drawn, channel), Channel(expected, channel))
                        << "pixel " << x << "," << y << " channel " << channel << " texel "
                        << std::hex << (inside ? c.texels[v * width + u] : 0) << " under " << under;
                }
            }
        }
    }
}

TEST_F(PainterBlendTest, TheBackgroundFillsWhatNoOpaqueBackdropCovers) {
    const engine::Color background = engine::Color::FromBytes(10, 200, 30);
    const auto small = MakeTexture(2, 2, Filled(4, 0xFF102030u));
    struct Case {
        std::string name;
        bool drawSmall;
    };
    for (const Case& c : {Case{"nothing drawn", false}, Case{"a small picture drawn", true}}) {
        SCOPED_TRACE(c.name);
        // What another frame left, which the painter is told it no longer knows.
        Target(0, 0) = 0xFF123456u;
        painter.Invalidate();
        painter.BeginFrame(background);
        if (c.drawSmall) Draw(*small, 5, 3, engine::Color::White());
        painter.EndFrame();
        // Bytes 10, 200 and 30 are 0x0A, 0xC8 and 0x1E. The planted pixel must be gone even when
        // nothing was drawn over it.
        EXPECT_EQ(Target(0, 0), 0xFF0AC81Eu);
        // The 2 x 2 picture at (5, 3) covers columns 5 and 6 and rows 3 and 4, so this is its last
        // pixel.
        EXPECT_EQ(Target(6, 4), c.drawSmall ? 0xFF102030u : 0xFF0AC81Eu);
    }
}

}  // namespace
