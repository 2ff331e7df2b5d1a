// The headless painter's stretched quads and flat fills: the slices of rounded panels that it
// spreads itself must look as the same picture drawn at its own size (pixel for pixel, as both
// go through one blend), and every stretched quad must look as the renderer's smoothly filtered
// one up to the renderer's rounding: SDL's blitter truncates each division by 255 (the tint,
// then the blend) where the painter rounds, so its pixels may be up to 3 darker, never lighter
// by more than 1.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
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

constexpr int TargetWidth = 20;
constexpr int TargetHeight = 12;

// Takes the byte at 8 * index, so 0 to 2 are blue, green and red, and 3 is alpha.
std::uint32_t Channel(std::uint32_t pixel, int index) { return (pixel >> (8 * index)) & 0xFFu; }

// Adding 127 before the division rounds to the nearest whole number, where a plain division would
// always round down: 254 / 255 gives 0, but (254 + 127) / 255 gives 1.
std::uint32_t Divide255(std::uint32_t value) { return (value + 127) / 255; }

// Straight-alpha "over" of one colour on an opaque pixel, every product rounded to nearest.
std::uint32_t ReferenceFill(engine::Color color, std::uint32_t under) {
    // Only three channels are needed, as the result stays opaque. Black at alpha 128 over 200
    // gives (0 + 200 * 127 + 127) / 255 = 100.
    const std::uint32_t source[3] = {color.B8(), color.G8(), color.R8()};
    const std::uint32_t alpha = color.A8();
    std::uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c)
        result |= Divide255(source[c] * alpha + Channel(under, c) * (255 - alpha)) << (8 * c);
    return result;
}

// A texel of every kind of alpha and colour, from a small index.
std::uint32_t Texel(int index) {
    const std::uint32_t alphas[] = {0, 255, 1, 128, 254, 77, 200, 255, 30};
    // The alphas repeat every nine indices while the colours follow the index itself: Texel(0) is
    // clear, Texel(1) is 0xFF25A3EC, and Texel(10) is opaque again in another colour. The index
    // must not be negative.
    const std::uint32_t alpha = alphas[index % std::size(alphas)];
    return alpha << 24 | ((index * 37) & 0xFFu) << 16 | ((index * 73 + 90) & 0xFFu) << 8 |
           ((255 - index * 19) & 0xFFu);
}

struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> texels;
    // The texels lie row after row, so the vector must hold width * height of them. Nothing checks
    // the coordinates.
    std::uint32_t At(int x, int y) const { return texels[y * width + x]; }
};

// Every row one texel (the top and bottom slices of a panel).
Picture FlatRows(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.texels.push_back(Texel(y));
    return picture;
}

// Every row alike (the left and right slices).
Picture FlatColumns(int width, int height) {
    // Starting at Texel(1) makes the first column opaque. Seven columns then have the alphas 255,
    // 1, 128, 254, 77, 200 and 255.
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.texels.push_back(Texel(x + 1));
    return picture;
}

Picture OneTexel(int width, int height, std::uint32_t texel) {
    return {width, height, std::vector<std::uint32_t>(width * height, texel)};
}

// Nothing alike: only smooth filtering can stretch it.
Picture Varied(int width, int height) {
    Picture picture{width, height, {}};
    // Steps of 5 through nine alphas meet each of them once in any nine texels in a row, so even
    // the 4 x 3 picture holds every kind.
    for (int i = 0; i < width * height; ++i) picture.texels.push_back(Texel(i * 5 + 3));
    return picture;
}

// The picture spread over width x height by repeating its rows or columns, as a flat one
// stretched looks.
Picture Spread(const Picture& picture, int width, int height) {
    // Each pixel takes its texel by integer division, which never reaches past the last one. Two
    // rows spread over nine give rows 0 to 4 the first and rows 5 to 8 the second, as 4 * 2 / 9 is
    // 0 and 5 * 2 / 9 is 1.
    Picture spread{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            spread.texels.push_back(
                picture.At(x * picture.width / width, y * picture.height / height));
    return spread;
}

class PainterStretchTest : public ::testing::Test {
protected:
    engine::SurfacePtr Surface(const Picture& picture) {
        engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height,
                                                                  32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < picture.height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < picture.width; ++x) row[x] = picture.At(x, y);
        }
        return surface;
    }
    // A texture the painter blends itself.
    std::shared_ptr<engine::Texture> Blended(const Picture& picture) {
        engine::SurfacePtr surface = Surface(picture);
        return device.CreateTexture(*surface);
    }
    // The same picture as a texture without pixels of its own: only the renderer draws it,
    // smoothly filtered as every texture of the game.
    std::unique_ptr<engine::Texture> Rendered(const Picture& picture) {
        engine::SurfacePtr surface = Surface(picture);
        // SDL copies the pixels into the texture, so the surface may go when this method returns.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(device.Renderer(), surface.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Set on this texture directly, because SDL otherwise takes the scale mode from a hint
        // whose default is the nearest texel.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return std::make_unique<engine::Texture>(texture, picture.width, picture.height);
    }

    // One frame: the varied backdrop, then the texture over the pixel rectangle `to`.
    std::vector<std::uint32_t> DrawOverBackdrop(const engine::Texture& texture, const SDL_Rect& to,
                                                engine::Color color,
                                                std::optional<SDL_Rect> clip = {}) {
        painter.BeginFrame(engine::Color::Black());
        Draw(*backdrop, {0, 0, TargetWidth, TargetHeight}, engine::Color::White());
        // The clip comes after the backdrop and goes before the frame ends, so it limits the
        // tested texture alone and leaves no trace in the next frame.
        if (clip) painter.PushClip(*clip);
        Draw(texture, to, color);
        if (clip) painter.PopClip();
        painter.EndFrame();
        return Pixels();
    }

    void Draw(const engine::Texture& texture, const SDL_Rect& to, engine::Color color) {
        // The rectangle is handed over upside down and flipped back: {2, 3, 13, 5} becomes y = -8
        // with height 5, which lands on rows 3 to 7.
        const engine::Affine2 yDown = engine::Affine2::FromTRS({0, 0}, 0, {1, -1});
        painter.DrawQuad(texture, {0, 0, texture.Width(), texture.Height()}, yDown,
                         {static_cast<float>(to.x), -static_cast<float>(to.y + to.h),
                          static_cast<float>(to.w), static_cast<float>(to.h)},
                         color);
    }

    // Copies row by row because the pitch may be wider than the picture. The result has
    // TargetWidth * TargetHeight entries, in the same order as backdropTexels.
    std::vector<std::uint32_t> Pixels() {
        SDL_Surface& target = *device.Target();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < TargetHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch);
            pixels.insert(pixels.end(), row, row + TargetWidth);
        }
        return pixels;
    }

    // Static, as it fills a member while the fixture is still being built. Multiplication wraps
    // modulo 2^32, and the shift clears the top byte for the opaque alpha.
    static std::vector<std::uint32_t> BackdropTexels() {
        std::vector<std::uint32_t> texels;
        for (int i = 0; i < TargetWidth * TargetHeight; ++i)
            texels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u) >> 8);
        return texels;
    }

    engine::App app{testing_support::HeadlessOptions()};  // starts SDL
    engine::GraphicsDevice device{{"Stretch", TargetWidth, TargetHeight, true}};
    engine::Painter painter{device};
    // Has to stand before `backdrop`, whose initialiser reads it, and after `device`, which
    // creates the texture. The tests also use it as the known value under each drawn pixel.
    std::vector<std::uint32_t> backdropTexels = BackdropTexels();
    std::shared_ptr<engine::Texture> backdrop =
        Blended({TargetWidth, TargetHeight, backdropTexels});
};

struct StretchCase {
    std::string name;
    Picture picture;
    // Where the picture goes, in output pixels. It may reach past the edges, and its size differs
    // from the picture's where a case stretches.
    SDL_Rect to;
    engine::Color color;
    std::optional<SDL_Rect> clip;
};

// Both stretch tests share these cases. A picture with varying rows keeps its height and one with
// varying columns keeps its width, so stretching only repeats equal texels. That is what makes
// Spread an exact reference; a case stretched along its varying side would need filtering.
std::vector<StretchCase> FlatCases() {
    const engine::Color white = engine::Color::White();
    const engine::Color tint{0.4f, 0.9f, 0.2f, 0.7f};
    return {
        {"rows widened", FlatRows(3, 5), {2, 3, 13, 5}, white, {}},
        {"rows widened, tinted", FlatRows(3, 5), {2, 3, 13, 5}, tint, {}},
        {"rows widened past the left edge", FlatRows(3, 4), {-4, 0, 11, 4}, white, {}},
        {"columns repeated down", FlatColumns(7, 2), {5, 1, 7, 9}, white, {}},
        {"columns repeated down, tinted and clipped",
         FlatColumns(7, 2),
         {5, 1, 7, 9},
         tint,
         SDL_Rect{6, 2, 4, 5}},
        {"one translucent texel over a large area",
         OneTexel(3, 3, 0x80C04020u),
         {1, 1, 17, 9},
         white,
         {}},
        {"one opaque texel, faded",
         OneTexel(3, 3, 0xFF3366CCu),
         {0, 0, TargetWidth, TargetHeight},
         white.WithAlpha(0.45f),
         {}},
        {"one texel, cut by the bottom right corner",
         OneTexel(2, 2, 0xC0FFFFFFu),
         {15, 8, 9, 7},
         tint,
         {}},
    };
}

// Both limits are seen from `drawn`: with darker 1 and lighter 3, a drawn 100 passes against 97
// and 101 but fails against 96 and 102. Alpha is not compared. A failed assertion leaves only this
// function, so the calling test goes on with its next case.
void ExpectWithin(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& ideal,
                  int darker, int lighter) {
    for (int i = 0; i < TargetWidth * TargetHeight; ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            // The channels are unsigned, so without the casts a darker pixel would wrap round to a
            // huge difference.
            const int difference = static_cast<int>(Channel(drawn[i], channel)) -
                                   static_cast<int>(Channel(ideal[i], channel));
            ASSERT_TRUE(difference >= -darker && difference <= lighter)
                << "pixel " << i % TargetWidth << "," << i / TargetWidth << " channel " << channel
                << ": " << Channel(drawn[i], channel) << " against " << Channel(ideal[i], channel);
        }
    }
}

TEST_F(PainterStretchTest, FlatSlicesStretchedLookAsTheSpreadPictureDrawnAtItsSize) {
    for (const StretchCase& c : FlatCases()) {
        SCOPED_TRACE(c.name);
        const auto stretched = Blended(c.picture);
        // Already has the size of `to`, so it is drawn unscaled and serves as the reference for
        // the stretched one.
        const auto spread = Blended(Spread(c.picture, c.to.w, c.to.h));
        const std::vector<std::uint32_t> fast = DrawOverBackdrop(*stretched, c.to, c.color, c.clip);
        const std::vector<std::uint32_t> general = DrawOverBackdrop(*spread, c.to, c.color, c.clip);
        ExpectWithin(fast, general, 0, 0);
        // Two frames that both missed the output would agree as well, so at least one pixel must
        // differ from the bare backdrop.
        EXPECT_NE(fast, backdropTexels) << "something was drawn";
    }
}

TEST_F(PainterStretchTest, StretchedQuadsLookAsTheRenderersFilteredOnesUpToItsRounding) {
    std::vector<StretchCase> cases = FlatCases();
    const engine::Color tint{0.8f, 0.5f, 1.0f, 0.9f};
    // These two have no equal rows or columns to repeat, so they join only this test, where the
    // reference is the renderer's filtering and not Spread.
    cases.push_back({"a varied picture shrunk", Varied(9, 8), {3, 2, 6, 5}, tint, {}});
    cases.push_back(
        {"a varied picture grown", Varied(4, 3), {1, 1, 15, 10}, engine::Color::White(), {}});
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ours = Blended(c.picture);
        const auto renderers = Rendered(c.picture);
        const std::vector<std::uint32_t> filtered =
            DrawOverBackdrop(*renderers, c.to, c.color, c.clip);
        // A varied picture is filtered anew the first time its size is asked and kept filtered
        // from the second on: both frames must agree with the renderer's.
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame);
            // The renderer's frame stands as the ideal here, so the limits read the other way
            // round from its own rounding: the painter may be 1 darker or 3 lighter.
            ExpectWithin(DrawOverBackdrop(*ours, c.to, c.color, c.clip), filtered, 1, 3);
        }
    }
}

TEST_F(PainterStretchTest, FlatRectanglesBlendOneColourOverWholePixels) {
    struct Case {
        std::string name;
        engine::Rect pixels;
        engine::Color color;
        SDL_Rect covered;  // the whole pixels the rectangle rounds to
    };
    const std::vector<Case> cases = {
        {"translucent", {2.4f, 1.6f, 5.2f, 2.8f}, {0.1f, 0.5f, 0.9f, 0.6f}, {2, 2, 6, 2}},
        {"opaque", {0, 0, 4, 3}, {0.7f, 0.2f, 0.3f, 1}, {0, 0, 4, 3}},
        {"dim over the whole output",
         {0, 0, TargetWidth, TargetHeight},
         {0, 0, 0, 0.55f},
         {0, 0, TargetWidth, TargetHeight}},
        {"cut by the edges", {-3, 9, 30, 9}, {1, 1, 1, 0.2f}, {0, 9, TargetWidth, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter.BeginFrame(engine::Color::Black());
        Draw(*backdrop, {0, 0, TargetWidth, TargetHeight}, engine::Color::White());
        // Takes pixels with y down as they are, without the flip that Draw needs for a quad.
        painter.FillRect(c.pixels, c.color);
        painter.EndFrame();
        const std::vector<std::uint32_t> drawn = Pixels();
        for (int y = 0; y < TargetHeight; ++y) {
            for (int x = 0; x < TargetWidth; ++x) {
                const std::uint32_t under = backdropTexels[y * TargetWidth + x];
                const bool inside = x >= c.covered.x && x < c.covered.x + c.covered.w &&
                                    y >= c.covered.y && y < c.covered.y + c.covered.h;
                EXPECT_EQ(drawn[y * TargetWidth + x],
                          inside ? ReferenceFill(c.color, under) : under)
                    << "pixel " << x << "," << y;
            }
        }
    }
}

// In the browser SDL draws the window in software; the painter then blends into the window's
// own pixels, and the picture must be the headless one.
TEST_F(PainterStretchTest, AWindowDrawnInSoftwareIsBlendedAsTheHeadlessTarget) {
    // SDL counts the starts of a subsystem, so each way out of this test after a success has to
    // give one back with SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    std::vector<std::uint32_t> inWindow;
    {
        engine::GraphicsDevice window{{"Window", TargetWidth, TargetHeight, false}};
        if (window.Target() == nullptr) {
            // Copied into a string before the subsystem is let go, since the driver's name belongs
            // to SDL and may be gone afterwards.
            const std::string driver = SDL_GetCurrentVideoDriver();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            // The tests' own driver draws windows in software.
            ASSERT_NE(driver, "dummy") << "the window's pixels are not blended by the painter";
            GTEST_SKIP() << "the " << driver << " driver draws the window on the GPU";
        }
        engine::Painter windowPainter{window};
        // Textures belong to a device, so the window needs its own slice; the one for the headless
        // target is made further down from the same texels.
        const auto shadowSlice = window.CreateTexture(*Surface(FlatRows(3, 5)));
        windowPainter.BeginFrame(engine::Color::FromBytes(40, 120, 200));
        // The rectangle {2, -8, 13, 5} is what Draw makes of {2, 3, 13, 5}, used for the headless
        // frame below. The two must be kept in step.
        windowPainter.DrawQuad(*shadowSlice, {0, 0, 3, 5},
                               engine::Affine2::FromTRS({0, 0}, 0, {1, -1}), {2, -8, 13, 5},
                               engine::Color{0.4f, 0.9f, 0.2f, 0.7f});
        windowPainter.FillRect({1, 6, 15, 4}, {0, 0, 0, 0.55f});
        windowPainter.EndFrame();
        const SDL_Surface& target = *window.Target();
        for (int y = 0; y < TargetHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch);
            // The top byte of a window pixel need not hold an alpha, so it is set to 0xFF to
            // compare the colours alone.
            for (int x = 0; x < TargetWidth; ++x) inWindow.push_back(row[x] | 0xFF000000u);
        }
    }
    // The block above has ended, so the window, its painter and its texture are gone before their
    // subsystem stops; only the copied pixels remain.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    const auto shadowSlice = Blended(FlatRows(3, 5));
    // Repeats the window's frame step by step. The dim covers rows 6 to 9 and so overlaps the
    // slice's last two rows, which makes the order of the two draws matter.
    painter.BeginFrame(engine::Color::FromBytes(40, 120, 200));
    Draw(*shadowSlice, {2, 3, 13, 5}, engine::Color{0.4f, 0.9f, 0.2f, 0.7f});
    painter.FillRect({1, 6, 15, 4}, {0, 0, 0, 0.55f});
    painter.EndFrame();
    EXPECT_EQ(inWindow, Pixels());
}

}  // namespace

namespace {

TEST_F(PainterStretchTest, ARoundPictureOnASquareIsDrawnUprightWhateverItsTurnAndOthersAreTurned) {
    const auto drawTurned = [&](const engine::Texture& texture, float degrees) {
        painter.BeginFrame(engine::Color::Black());
        Draw(*backdrop, {0, 0, TargetWidth, TargetHeight}, engine::Color::White());
        // The turn is applied first and the flip second. The centre (10, -6) comes out at (10, 6),
        // the middle of the 20 x 12 output, and the quad reaches 4 pixels to each side of it.
        const engine::Affine2 turned = engine::Affine2::FromTRS({0, 0}, 0, {1, -1}) *
                                       engine::Affine2::FromTRS({10, -6}, degrees, {1, 1});
        painter.DrawQuad(texture, {0, 0, 8, 8}, turned, {-4, -4, 8, 8}, engine::Color::White());
        painter.EndFrame();
        return Pixels();
    };
    // The texels are deliberately not round, so a real turn would change the pixels. Equal frames
    // therefore show that the flag decided, not the picture.
    std::shared_ptr<engine::Texture> disc = Blended(Varied(8, 8));
    disc->SetRoundSymmetric(true);
    const std::vector<std::uint32_t> upright = drawTurned(*disc, 0);
    EXPECT_EQ(drawTurned(*disc, 30), upright);
    EXPECT_EQ(drawTurned(*disc, -115), upright);
    // Has the same texels as the disc but not the flag, so the flag alone accounts for the
    // different outcome.
    std::shared_ptr<engine::Texture> card = Blended(Varied(8, 8));
    EXPECT_NE(drawTurned(*card, 30), drawTurned(*card, 0)) << "a picture not known round turns";
}

}  // namespace
