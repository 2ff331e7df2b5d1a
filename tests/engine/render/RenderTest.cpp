/*
 * Builds small scenes in a headless app, draws a frame and checks the picture's bytes, then checks
 * the camera's coordinate conversions on their own. The fixture owns the app and puts a camera in
 * its scene; the sorting and material tests add overlapping discs and read only the centre pixel,
 * so whichever disc was drawn last decides the result. The screenshot test goes through a PNG on
 * disk instead of reading the device back.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessApp.h"

namespace {

const engine::Color Background = engine::Color::FromBytes(16, 32, 48);

// Alpha is left out, so comparing two pixels looks at their colour only.
struct Pixel {
    std::uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
};

// Takes the first three of four bytes as red, green and blue, so the surface must hold 32-bit
// pixels in that byte order. Rows are stepped by pitch, which may be wider than w * 4. Nothing
// checks x and y; they must lie inside the surface.
Pixel At(SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        engine::Node& cameraNode = scene.CreateNode("Camera");
        // The discs sit around z 0, ten units in front of the camera, so a smaller z is nearer to
        // it.
        cameraNode.SetLocalPosition({0, 0, -10});
        engine::Camera& camera = cameraNode.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(Background);
    }

    // A big opaque disc of one colour at the centre of the screen.
    engine::SpriteRenderer& Disc(engine::Color color, int order, float depth = 0,
                                 engine::Node* parent = nullptr) {
        engine::Node& node = scene.CreateNode("Disc", parent);
        node.SetLocalPosition({0, 0, depth});
        node.SetLocalScale({12, 12});
        auto& renderer = node.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(&app.GetResources().GetSprite("SoftDot"));
        renderer.SetColor(color);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Renders a new frame on each call, so it shows every change made to the scene since the last
    // one.
    Pixel CentrePixel() {
        app.RenderFrame();
        const engine::SurfacePtr pixels = app.Graphics().ReadPixels();
        return At(*pixels, pixels->w / 2, pixels->h / 2);
    }

    // Must be declared before scene, which is bound to a part of it. Both are ready before the
    // constructor's body creates the camera.
    engine::App app{testing_support::HeadlessOptions()};
    engine::Scene& scene = app.GetScene();
};

const engine::Color Red{1, 0, 0};
const engine::Color Blue{0, 0, 1};
const Pixel RedPixel{255, 0, 0};
const Pixel BluePixel{0, 0, 255};

TEST_F(RenderTest, AScreenshotShowsSpritesAndText) {
    engine::Node& egg = scene.CreateNode("Egg");
    egg.AddComponent<engine::SpriteRenderer>().SetSprite(
        &app.GetResources().GetSprite("LoaderEgg"));
    engine::Node& label = scene.CreateNode("Label");
    label.SetLocalPosition({0, -2});
    label.AddComponent<engine::TextRenderer>().SetText("Hatch!");

    const std::filesystem::path file =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "render-test.png";
    // A picture left by an earlier run must not pass for this one if saving fails.
    std::filesystem::remove(file);
    app.SaveScreenshot(file);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Gives the bytes the order At() expects, whatever format the PNG was loaded in. The
    // conversion makes a new surface, so the loaded one has to be freed separately.
    engine::SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);

    const Pixel background{Background.R8(), Background.G8(), Background.B8()};
    int drawn = 0;
    for (int y = 0; y < shot->h; ++y) {
        for (int x = 0; x < shot->w; ++x) drawn += At(*shot, x, y) == background ? 0 : 1;
    }
    // That is 10368 of the 518400 pixels.
    EXPECT_GT(drawn, 540 * 960 / 50) << "the egg covers more than 2% of the frame";
    EXPECT_NE(At(*shot, 270, 480), background) << "the egg at the centre";
    int textPixels = 0;  // the label, 2 units (200 pixels) below the centre
    // Image rows count downward while world y points up, so y -2 is row 480 + 200 = 680. The 140
    // columns are centred on x 270.
    for (int x = 200; x < 340; ++x) textPixels += At(*shot, x, 680) == background ? 0 : 1;
    EXPECT_GT(textPixels, 5);
}

// Blue stays at order 0 and depth 0 while red varies, which shows the sort keys one at a time:
// order first, then depth, then creation, with the later disc in front.
TEST_F(RenderTest, DrawingOrderFollowsLayerOrderDepthAndCreation) {
    struct Case {
        const char* name;
        int redOrder;
        float redDepth;
        bool blueFirst;  // blue created before red
        Pixel expected;
    };
    const Case cases[] = {
        {"higher order in front", 1, 0, true, RedPixel},
        {"lower order behind", -1, 0, true, BluePixel},
        {"same order: nearer in front", 0, -1, true, RedPixel},
        {"same order: farther behind", 0, 1, true, BluePixel},
        {"same order and depth: later in front", 0, 0, true, RedPixel},
        {"same order and depth: earlier behind", 0, 0, false, BluePixel},
    };
    for (const Case& c : cases) {
        engine::SpriteRenderer* blue = nullptr;
        engine::SpriteRenderer* red = nullptr;
        if (c.blueFirst) blue = &Disc(Blue, 0);
        red = &Disc(Red, c.redOrder, c.redDepth);
        if (!c.blueFirst) blue = &Disc(Blue, 0);
        EXPECT_EQ(CentrePixel(), c.expected) << c.name;
        // Both discs go at once, so the next case's frame holds only its own two.
        scene.DestroyImmediate(red->GetNode());
        scene.DestroyImmediate(blue->GetNode());
    }
}

TEST_F(RenderTest, SortingLayersComeBeforeOrdersAndGroupsSortAsOne) {
    engine::SpriteRenderer& red = Disc(Red, 100);
    // The layer is compared before the order, so red's 100 does not help it against blue's 0.
    red.SetSortingLayer(app.GetResources().SortingLayerValue("Background"));
    Disc(Blue, 0);
    EXPECT_EQ(CentrePixel(), BluePixel) << "a back layer stays behind whatever its order";
    red.SetSortingLayer(0);
    EXPECT_EQ(CentrePixel(), RedPixel);

    // Inside a group of order -1, order 100 still draws behind a top-level order 0.
    engine::Node& group = scene.CreateNode("Group");
    group.AddComponent<engine::SortingGroup>().SetSortingOrder(-1);
    red.GetNode().SetParent(&group);
    EXPECT_EQ(CentrePixel(), BluePixel);
    // The group is placed as a whole by its own -1, below blue's 0. Neither 100 nor -50 is weighed
    // against blue; they only order the members among themselves.
    Disc(engine::Color{0, 1, 0}, -50, 0, &group);
    EXPECT_EQ(CentrePixel(), BluePixel) << "groups do not mix with what is outside";
}

TEST_F(RenderTest, ASharedMaterialFadesAllItsRenderersAsOne) {
    auto material = std::make_shared<engine::Material>();
    Disc(Red, 0).SetSharedMaterial(material);
    Disc(Blue, 1).SetSharedMaterial(material);
    EXPECT_EQ(CentrePixel(), BluePixel);
    // The renderers hold the same material object, so the change reaches both discs without
    // setting it again.
    material->SetAlpha(0);
    EXPECT_EQ(CentrePixel(), (Pixel{Background.R8(), Background.G8(), Background.B8()}));
    material->SetAlpha(0.5f);
    // The background is 16, 32, 48, so blue should be 127.5 + 12 = 139.5 and red 0.5 * (127.5 + 8)
    // = 67.75. The tolerance of 2 leaves room for rounding to whole bytes in two blends.
    const Pixel half = CentrePixel();
    // Each renderer blends with half its alpha: blue over (red over the background).
    EXPECT_NEAR(half.b, 0.5 * 255 + 0.5 * (0.5 * Background.B8()), 2);
    EXPECT_NEAR(half.r, 0.5 * (0.5 * 255 + 0.5 * Background.R8()), 2);
}

TEST_F(RenderTest, ScreenAndWorldPointsRoundTripThroughTheCamera) {
    engine::Camera& camera = *scene.MainCamera();
    // Moved off the origin, so that a conversion ignoring the camera's position would fail.
    camera.GetNode().SetLocalPosition({1.5f, -2, -10});
    camera.SetOrthographicSize(3);
    // The fourth point is far outside the view, as conversions are not clamped to the screen, and
    // the last has another depth, which must survive the round trip too.
    const engine::Vector3 points[] = {
        {0, 0, 0}, {1, 2, 0}, {-3, 5.5f, 0}, {100, -42, 0}, {1.5f, -2, 4}};
    for (const engine::Vector3& world : points) {
        const engine::Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
    }
    const engine::Vector3 centre = camera.WorldToScreenPoint({1.5f, -2, 0});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    // The view's centre is y -2 and its half height 3, so y 1 is the top edge, at 960 with screen
    // y counted from the bottom.
    const engine::Vector3 top = camera.WorldToScreenPoint({1.5f, 1, 0});
    EXPECT_NEAR(top.y, 960, 1e-3f) << "the view is 2 x orthographic size high, y up";
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).z, 10, 1e-3f) << "depth from the camera";
}

}  // namespace
