// A panel's shadow, outline and lip may leave out what its opaque face covers: the picture must
// be the one of the same parts drawn in full under the face.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiPainter.h"
#include "support/HeadlessApp.h"

namespace {

struct Part {
    engine::Rect rect;
    float radius;
    float softness;
    engine::Color color;
};

class UiPainterHidingTest : public ::testing::Test {
protected:
    // One frame over a grey ground: the parts under the face, then the face, with or without
    // the hint that the face hides their middle.
    std::vector<std::uint32_t> Draw(const std::vector<Part>& under, const Part& face, bool hide,
                                    bool drawFace = true) {
        painter.BeginFrame(engine::Color::FromBytes(90, 100, 110));
        ui.BeginFrame(painter, app.TextCache(), app.GetResources());
        if (hide) ui.HideUnder(toScreen, face.rect, face.radius);
        for (const Part& part : under)
            ui.FillRounded(toScreen, part.rect, part.radius, part.softness, part.color);
        ui.ShowAll();
        if (drawFace) ui.FillRounded(toScreen, face.rect, face.radius, 0, face.color);
        painter.EndFrame();
        const SDL_Surface& target = *app.Graphics().Target();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < target.h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch);
            pixels.insert(pixels.end(), row, row + target.w);
        }
        return pixels;
    }

    engine::App app{[] {
        engine::AppOptions options = testing_support::HeadlessOptions();
        options.width = 200;
        options.height = 160;
        return options;
    }()};
    engine::Painter painter{app.Graphics()};
    engine::UiPainter ui{app.Graphics()};
    // Local units y up, centred on the output; a non-integer scale as on a phone's screen.
    const engine::Affine2 toScreen = engine::Affine2::FromTRS({100.3f, 80.6f}, 0, {1.37f, -1.37f});
};

TEST_F(UiPainterHidingTest, AnOpaqueFaceOverItsShadowOutlineAndLipLooksAsThemDrawnInFull) {
    const engine::Color shadow{0.16f, 0.08f, 0.31f, 0.35f};
    const engine::Color outline{0.5f, 0.4f, 0.9f, 0.6f};
    const engine::Color lip{0.3f, 0.1f, 0.5f, 1.0f};
    const engine::Color face = engine::Color::FromBytes(255, 246, 228);
    struct Case {
        std::string name;
        std::vector<Part> under;
        Part face;
    };
    const std::vector<Case> cases = {
        {"a card with a soft shadow",
         {{{-50, -24, 100, 44}, 10, 6, shadow}},
         {{-50, -20, 100, 44}, 10, 0, face}},
        {"a window with an outline and a wide shadow",
         {{{-60, -40, 120, 80}, 18, 14, shadow}, {{-63, -33, 126, 76}, 21, 0, outline}},
         {{-60, -30, 120, 70}, 18, 0, face}},
        {"a pill button with a lip",
         {{{-40, -17, 80, 30}, 200, 4, shadow}, {{-40, -15, 80, 30}, 200, 0, lip}},
         {{-40, -11, 80, 26}, 200, 0, face}},
        {"a crisp shadow with smaller corners than the face, reaching under them",
         {{{-54, -26, 108, 48}, 2, 0, shadow}},
         {{-50, -20, 100, 40}, 20, 0, face}},
        {"a square face", {{{-30, -30, 60, 60}, 0, 3, shadow}}, {{-30, -28, 60, 58}, 0, 0, face}},
        {"a panel smaller than its corners",
         {{{-8, -7, 16, 12}, 24, 14, shadow}},
         {{-8, -5, 16, 12}, 24, 0, face}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(c.under, c.face, true), Draw(c.under, c.face, false));
    }
    // The hint does leave pixels out: without the face the middle of the card's shadow is
    // missing.
    EXPECT_NE(Draw(cases[0].under, cases[0].face, true, false),
              Draw(cases[0].under, cases[0].face, false, false));
}

}  // namespace
