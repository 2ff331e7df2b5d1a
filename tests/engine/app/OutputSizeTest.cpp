/*
 * Checks, from a table and without starting an app, how a view's size is capped before drawing.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"

namespace {

using engine::App;

struct OutputCase {
    const char* what;
    int width;
    int height;
    App::OutputSize drawn;
};

// The authored screen is 540 x 960; at most two output pixels per authored pixel.
TEST(OutputSizeTest, AViewBeyondTwicePicturesSharpnessIsDrawnSmallerInTheSameShape) {
    const OutputCase cases[] = {
        {"the authored screen", 540, 960, {540, 960}},
        {"a small view", 390, 844, {390, 844}},
        {"exactly twice", 1080, 1920, {1080, 1920}},
        {"a phone's 390x844 points at 3 pixels each", 1170, 2532, {1080, 2337}},
        {"a tablet, capped by its height", 2048, 2732, {1439, 1920}},
        {"a landscape screen, capped by its height", 3840, 2160, {3413, 1920}},
        {"an empty view stays as asked", 0, 0, {0, 0}},
    };
    // The expected sizes follow from the smaller of width / 540 and height / 960, scaled down to 2
    // when above it. For 1170 x 2532 these are 2.167 and 2.638, so both sides are multiplied by 2
    // / 2.167, giving 1080 x 2337.
    for (const OutputCase& c : cases) {
        const App::OutputSize drawn = App::CappedOutputSize(c.width, c.height, 540, 960);
        EXPECT_EQ(drawn.width, c.drawn.width) << c.what;
        EXPECT_EQ(drawn.height, c.drawn.height) << c.what;
    }
}

}  // namespace
