// A frame drawn into pixels that keep the last one is drawn again only where it changed: the
// result is the whole frame drawn anew, pixel for pixel, whatever moved, turned, faded, was cut
// off or went away.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Affine2.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "support/HeadlessApp.h"

namespace {

constexpr int Width = 64;
constexpr int Height = 48;

// What a frame draws, varied by the cases: a backdrop, a sprite moved, turned, tinted or
// stretched, a clipped strip, a dim with a card it leaves out, and a panel that may be gone.
struct Scene {
    float spriteX = 10;
    float spriteY = 8;
    float angle = 0;
    float spriteAlpha = 1;
    float stretch = 1;
    // Left edge of a clip 25 pixels wide. The strip spans columns 10 to 39, so 20 shows columns 20
    // to 39 of the output and 5 shows columns 10 to 29.
    int clipLeft = 20;
    float dimAlpha = 0.4f;
    bool panel = true;
    bool spriteOverPanel = false;
};

class PainterChangesTest : public ::testing::Test {
protected:
    // Takes the device as an argument because the kept output and each fresh one need textures of
    // their own.
    std::shared_ptr<engine::Texture> MakeTexture(
        int width, int height, const std::function<std::uint32_t(int, int)>& texel,
        engine::GraphicsDevice& on) {
        engine::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] = texel(x, y);
        }
        return on.CreateTexture(*surface);
    }

    // The pictures of one device.
    struct Pictures {
        std::shared_ptr<engine::Texture> backdrop, sprite, strip, card;
    };
    Pictures MakePictures(engine::GraphicsDevice& on) {
        return {MakeTexture(
                    Width, Height,
                    [](int x, int y) {
                        // The factors keep each channel within its byte: 63 * 4 is 252 and 47 * 5
                        // is 235. A larger output would spill into the next channel.
                        return 0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 |
                               static_cast<std::uint32_t>(y * 5) << 8 | 0x40u;
                    },
                    on),
                MakeTexture(
                    12, 9,
                    [](int x, int y) {
                        // Every third diagonal is half transparent and the rest opaque, so a
                        // sprite blended twice over kept pixels would show.
                        const std::uint32_t alpha = (x + y) % 3 == 0 ? 0x80u : 0xFFu;
                        return alpha << 24 | static_cast<std::uint32_t>(200 - x * 9) << 16 |
                               static_cast<std::uint32_t>(y * 20) << 8 | 0xC0u;
                    },
                    on),
                MakeTexture(
                    30, 4,
                    [](int x, int) { return 0xFF00FF00u | static_cast<std::uint32_t>(x * 8); }, on),
                MakeTexture(
                    14, 10, [](int, int) { return 0xFFF0E0D0u; }, on)};
    }

    // Quads are placed in pixels, y down.
    static void Draw(engine::Painter& painter, const engine::Texture& texture, float x, float y,
                     float angle, float scale, engine::Color color) {
        const float w = static_cast<float>(texture.Width());
        const float h = static_cast<float>(texture.Height());
        // Placing the quad by its centre makes it turn and grow in place. The 12 x 9 sprite at
        // (10, 8) has its centre at (16, 12.5); stretched by 1.5 it spans 7 to 25 across and 5.75
        // to 19.25 down.
        const engine::Affine2 place =
            engine::Affine2::FromTRS({x + w * 0.5f, y + h * 0.5f}, angle, {scale, -scale});
        painter.DrawQuad(texture, {0, 0, texture.Width(), texture.Height()}, place,
                         {-w * 0.5f, -h * 0.5f, w, h}, color);
    }

    static void DrawScene(engine::Painter& painter, const Pictures& pictures, const Scene& scene) {
        const engine::Color white = engine::Color::White();
        painter.BeginFrame(engine::Color::FromBytes(20, 30, 40));
        Draw(painter, *pictures.backdrop, 0, 0, 0, 1, white);
        painter.PushClip({scene.clipLeft, 0, 25, Height});
        Draw(painter, *pictures.strip, 10, 30, 0, 1, white);
        painter.PopClip();
        const auto sprite = [&] {
            Draw(painter, *pictures.sprite, scene.spriteX, scene.spriteY, scene.angle,
                 scene.stretch, white.WithAlpha(scene.spriteAlpha));
        };
        // The sprite is drawn either here or after the card, never both, so switching the flag
        // changes the drawing order and nothing else.
        if (!scene.spriteOverPanel) sprite();
        // This is exactly the place of the 14 x 10 card drawn below. It is set for the dim alone
        // and cleared before the card, and it stays the same when the panel is gone.
        painter.SetHidden(SDL_Rect{40, 12, 14, 10});
        painter.FillRect({36, 8, 22, 18},
                         engine::Color::FromBytes(0, 0, 0).WithAlpha(scene.dimAlpha));
        painter.SetHidden(std::nullopt);
        if (scene.panel) Draw(painter, *pictures.card, 40, 12, 0, 1, white);
        if (scene.spriteOverPanel) sprite();
        painter.EndFrame(true);
    }

    static std::vector<std::uint32_t> Pixels(const engine::GraphicsDevice& on) {
        const SDL_Surface& target = *on.Target();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < target.h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch);
            // Only the visible pixels of a row are copied, without padding, so index i is the same
            // pixel in any two outputs of this size.
            pixels.insert(pixels.end(), row, row + target.w);
        }
        return pixels;
    }

    engine::App app{testing_support::HeadlessOptions()};  // starts SDL
};

TEST_F(PainterChangesTest, AFrameDrawnWhereItChangedIsTheWholeFrameDrawnAnew) {
    struct Case {
        std::string name;
        // Changes the scene the previous case left behind, so the effects add up and the order of
        // the cases matters: the panel can only come back because the case before took it away.
        std::function<void(Scene&)> change;
        bool redrawnInPart;  // less than the whole output drawn again
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](Scene&) {}, true},
        {"the sprite moves",
         [](Scene& s) {
             s.spriteX += 7;
             s.spriteY += 3;
         },
         true},
        {"the sprite moves within a pixel", [](Scene& s) { s.spriteX += 0.2f; }, true},
        {"the sprite turns", [](Scene& s) { s.angle = 33; }, true},
        {"the sprite turns further", [](Scene& s) { s.angle = 71; }, true},
        {"the sprite fades", [](Scene& s) { s.spriteAlpha = 0.5f; }, true},
        {"the sprite grows", [](Scene& s) { s.stretch = 1.5f; }, true},
        {"the clip moves over the strip", [](Scene& s) { s.clipLeft = 5; }, true},
        {"the dim deepens", [](Scene& s) { s.dimAlpha = 0.7f; }, true},
        {"the panel goes", [](Scene& s) { s.panel = false; }, true},
        {"the panel comes back", [](Scene& s) { s.panel = true; }, true},
        {"the sprite goes over the panel",
         [](Scene& s) {
             // The sprite still has the 1.5 stretch and half alpha of earlier cases, so it lies
             // translucent across the card, from 35 to 53 over the card's columns 40 to 53.
             s.spriteOverPanel = true;
             s.spriteX = 38;
             s.spriteY = 10;
             s.angle = 0;
         },
         true},
        {"the sprite goes under it again", [](Scene& s) { s.spriteOverPanel = false; }, true},
        {"everything at once",
         [](Scene& s) {
             // Puts part of the sprite beyond the left edge, so its changed area has to be cut to
             // the output as well.
             s.spriteX = -4;
             s.angle = 200;
             s.clipLeft = 30;
             s.panel = false;
             s.dimAlpha = 0.1f;
         },
         false},
    };
    engine::GraphicsDevice kept{{"Kept", Width, Height, true}};
    engine::Painter keeping{kept};
    const Pictures keptPictures = MakePictures(kept);
    Scene scene;
    // Gives the kept output its first frame. Without it the first case would have no earlier
    // pixels to build on and would be drawn whole.
    DrawScene(keeping, keptPictures, scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(scene);
        DrawScene(keeping, keptPictures, scene);
        // False makes no demand on the amount redrawn; the pixels are compared either way.
        if (c.redrawnInPart) {
            EXPECT_LT(keeping.PixelsRedrawn(), Width * Height);
        }
        // The same frame drawn whole on a fresh output.
        engine::GraphicsDevice fresh{{"Fresh", Width, Height, true}};
        engine::Painter drawingWhole{fresh};
        // The temporary pictures live until this statement ends, which is after EndFrame, so the
        // textures are there for the whole frame.
        DrawScene(drawingWhole, MakePictures(fresh), scene);
        // Makes sure the reference really is a whole frame, 64 * 48 = 3072 pixels. If it were
        // drawn in part, the comparison below would prove nothing.
        ASSERT_EQ(drawingWhole.PixelsRedrawn(), Width * Height);
        const std::vector<std::uint32_t> expected = Pixels(fresh);
        const std::vector<std::uint32_t> drawn = Pixels(kept);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(drawn[i], expected[i])
                << "pixel " << i % Width << "," << i / Width << std::hex << " drawn " << drawn[i]
                << " whole " << expected[i];
        }
    }
}

TEST_F(PainterChangesTest, AnOutputThatLostItsPixelsIsDrawnWhole) {
    engine::GraphicsDevice device{{"Lost", Width, Height, true}};
    engine::Painter painter{device};
    const Pictures pictures = MakePictures(device);
    Scene scene;
    DrawScene(painter, pictures, scene);
    scene.spriteX += 5;
    DrawScene(painter, pictures, scene);
    // Shows that the painter was redrawing in part just before. Without this check, a painter that
    // drew every frame whole would pass the test too.
    EXPECT_LT(painter.PixelsRedrawn(), Width * Height);
    painter.Invalidate();
    // The same kind of move as before, so the call to Invalidate is the only reason for the count
    // to rise to the full 3072.
    scene.spriteX += 5;
    DrawScene(painter, pictures, scene);
    EXPECT_EQ(painter.PixelsRedrawn(), Width * Height);
}

}  // namespace
