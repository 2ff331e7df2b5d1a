#include <gtest/gtest.h>

#include <cstdint>

#include "autoplay/PacingChart.h"
#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "support/HeadlessApp.h"

namespace {

// Whether any pixel of the column differs from the chart's background colour (its top-left).
bool ColumnHasInk(const SDL_Surface& pixels, int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(pixels.pixels);
    const std::uint8_t* background = bytes;
    for (int row = 0; row < pixels.h; ++row) {
        const std::uint8_t* pixel = bytes + row * pixels.pitch + column * 4;
        for (int channel = 0; channel < 3; ++channel) {
            if (pixel[channel] != background[channel]) return true;
        }
    }
    return false;
}

// Runs of different lengths end their time axis with a label at the plot's right edge; each
// must be drawn whole, inside the picture.
TEST(PacingChartTest, TheLastTimeLabelStaysInsideThePicture) {
    for (const double minutes : {1.0, 20.0, 120.0, 960.0}) {
        engine::App app{testing_support::HeadlessOptions()};
        autoplay::PacingRecord record;
        record.gameSeconds = minutes * 60;
        record.economy = {{0, 0, 1, false, 1}, {minutes * 60, 3, 6, true, 9}};
        autoplay::PacingChart chart(record);
        app.Pipeline().AddPass(chart, 1000000);
        app.RenderFrame();
        const engine::SurfacePtr pixels = app.Graphics().ReadPixels();
        app.Pipeline().RemovePass(chart);
        ASSERT_GT(pixels->w, 10);
        EXPECT_FALSE(ColumnHasInk(*pixels, pixels->w - 1)) << minutes << " minutes";
        EXPECT_FALSE(ColumnHasInk(*pixels, pixels->w - 2)) << minutes << " minutes";
    }
}

}  // namespace
