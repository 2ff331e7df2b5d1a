/*
 * Loads the toolkit's real UI templates into a headless app and checks that they bind, lay out,
 * draw and take touches. Every test starts its own app, instantiates templates into its scene and
 * steps frames before reading rectangles, since layout happens in those frames. The gallery tests
 * also save PNG screenshots, and the dialog test goes through a camera, so it converts world
 * positions to screen points before tapping.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SurfacePtr.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Audio is off and the size is the caller's, so a test can imitate different screens; the
// resources come from a directory fixed at build time.
AppOptions Headless(int width = 540, int height = 960) {
    AppOptions options;
    options.headless = true;
    options.audio = false;
    options.width = width;
    options.height = height;
    options.resources = HATCHVERSE_RESOURCES_DIR;
    return options;
}

// The toolkit's own templates ("GUI/Ui...") and the widgets ("GUI/Widgets/...") bind with the
// engine's components alone, each widget on its own as well as inside the gallery; an unknown
// style, sprite or reference fails. Game windows are checked with the game's registry.
TEST(UiGalleryTest, EveryToolkitTemplateAndWidgetBinds) {
    App app(Headless());
    int checked = 0;
    for (const std::string& path : app.GetResources().JsonPaths("GUI")) {
        // rfind with position 0 can match at the very start only, which makes it a prefix test;
        // other templates under GUI are skipped.
        if (path.rfind("GUI/Ui", 0) != 0 && path.rfind("GUI/Widgets/", 0) != 0) continue;
        // An expectation rather than an assertion, so one broken template does not hide the ones
        // after it.
        EXPECT_NO_THROW(app.GetScene().Instantiate(app.GetResources().LoadTemplate(path))) << path;
        ++checked;
    }
    // Without this an empty or misplaced resource directory would pass, as the loop would have
    // nothing to check.
    EXPECT_GE(checked, 1);
}

// Renders the gallery of every widget and layout to PNGs for people to look at (a 9:16, a
// 9:19.5 and a 3:4 screen), and checks that its sections are laid out inside the window one
// below the other without overlapping.
TEST(UiGalleryTest, RendersTheGalleryWithSectionsInsideTheWindowOnEveryScreen) {
    struct Case {
        int width, height;
        const char* file;
    };
    const Case cases[] = {{540, 960, "UiGallery.png"},
                          {540, 1170, "UiGallery-9x19.5.png"},
                          {768, 1024, "UiGallery-3x4.png"}};
    for (const Case& c : cases) {
        // A new app for each screen, since the output size is given at start; nothing laid out for
        // one size carries over to the next.
        App app(Headless(c.width, c.height));
        Node& gallery =
            app.GetScene().Instantiate(app.GetResources().LoadTemplate("GUI/UiGallery"));
        // The rectangles below are the result of layout, so frames must have run before they are
        // read.
        app.StepFrames(2);
        app.RenderFrame();

        Node* window = gallery.Find("Safe/Window");
        ASSERT_NE(window, nullptr);
        const Rect outer = RectTransform::Of(*window)->WorldRect();
        EXPECT_GE(outer.x, 0) << c.file;
        EXPECT_LE(outer.XMax(), static_cast<float>(c.width)) << c.file;
        // World units are screen pixels here; the window's 20 units of padding scale with the
        // canvas.
        const float padding = 19.9f * outer.width / RectTransform::Of(*window)->Size().x;
        // y points up, so YMax is a top and rect.y a bottom. Each section's top must not rise
        // above the bottom of the one before it, starting from the window's own top; this relies
        // on the children being in top-to-bottom order.
        float previousBottom = outer.YMax();
        for (std::size_t i = 0; i < window->ChildCount(); ++i) {
            Node& section = window->Child(i);
            const Rect rect = RectTransform::Of(section)->WorldRect();
            EXPECT_GE(rect.x, outer.x + padding) << c.file << " " << section.Name();
            EXPECT_LE(rect.XMax(), outer.XMax() - padding) << c.file << " " << section.Name();
            EXPECT_LE(rect.YMax(), previousBottom + 0.01f)
                << c.file << " " << section.Name() << " overlaps the one above";
            // Guards against a section that collapsed: one with no height would pass the overlap
            // check.
            EXPECT_GT(rect.height, 30) << c.file << " " << section.Name();
            previousBottom = rect.y;
        }
        EXPECT_GE(previousBottom, outer.y + padding) << c.file << ": the last section ends inside";
        Node* grid = gallery.Find("Safe/Window/Creatures");
        const Rect gridRect = RectTransform::Of(*grid)->WorldRect();
        // Cells are checked sideways only: a row with too many or too wide cells would stick out
        // of the grid.
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
            const Rect cell = RectTransform::Of(grid->Child(i))->WorldRect();
            EXPECT_GE(cell.x, gridRect.x - 0.01f) << c.file << " cell " << i;
            EXPECT_LE(cell.XMax(), gridRect.XMax() + 0.01f) << c.file << " cell " << i;
        }
        EXPECT_GT(RectTransform::Of(*gallery.Find("Safe/Window/Shop/Content"))->Size().y,
                  RectTransform::Of(*gallery.Find("Safe/Window/Shop"))->Size().y)
            << "the shop list is longer than its viewport";

        const std::filesystem::path file = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / c.file;
        std::filesystem::create_directories(file.parent_path());
        app.SaveScreenshot(file);
        ASSERT_TRUE(std::filesystem::exists(file));
        // The surface must outlive bytes, which points into its pixels.
        SurfacePtr pixels = app.Graphics().ReadPixels();
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
        // Counts changes from one sample to the next, not different colours, so two alternating
        // colours would raise it each time. A 540 x 960 screen gives 24 * 26 = 624 samples, and a
        // blank one scores at most 1, for the first sample against the initial 0.
        int distinct = 0;
        std::uint32_t last = 0;
        for (int y = 0; y < pixels->h; y += 37) {
            for (int x = 0; x < pixels->w; x += 23) {
                std::uint32_t value;
                // Rows are pitch bytes apart, which can be more than width * 4; memcpy reads the
                // four bytes of a pixel without alignment or aliasing trouble.
                std::memcpy(&value, bytes + y * pixels->pitch + x * 4, 4);
                if (value != last) ++distinct;
                last = value;
            }
        }
        EXPECT_GT(distinct, 100) << c.file << " shows a drawn UI, not a blank screen";
    }
}

// The dialog of the gallery over the gallery, seen through the main camera: its canvas sorts
// above, its shadow dims everything and takes the touches meant for what is under it.
TEST(UiGalleryTest, ADialogOnTopDimsAndBlocksTheGallery) {
    App app(Headless());
    Scene& scene = app.GetScene();
    scene.CreateNode("Camera").AddComponent<Camera>();
    Node& gallery = scene.Instantiate(app.GetResources().LoadTemplate("GUI/UiGallery"));
    int plays = 0;
    // The counters are captured by reference, so each tap can be judged by reading them right
    // after it.
    gallery.Find("Safe/Window/Buttons/Play")
        ->GetComponent<Button>()
        ->Clicked.Subscribe([&] { ++plays; })
        .Release();
    app.StepFrames(1);
    app.RenderFrame();
    const Rect play = RectTransform::Of(*gallery.Find("Safe/Window/Buttons/Play"))->WorldRect();
    const Camera& camera = *scene.MainCamera();
    // With a camera in the scene, world units need not be screen pixels, while input is injected
    // in screen coordinates. The point is worked out once and used again under the dialog, so both
    // taps hit the same spot.
    const Vector3 onPlay = camera.WorldToScreenPoint({play.Center().x, play.Center().y, 0});
    // Press and release each get a frame of their own, so the UI sees the press before the release
    // arrives.
    auto tap = [&](Vector2 at) {
        app.GetInput().InjectPointerDown(at);
        app.StepFrames(1);
        app.GetInput().InjectPointerUp(at);
        app.StepFrames(1);
    };
    tap(onPlay.XY());
    EXPECT_EQ(plays, 1) << "the gallery's button works through the camera";

    Node& dialog =
        scene.Instantiate(app.GetResources().LoadTemplate("GUI/UiGalleryDialog"), &gallery);
    int yes = 0;
    dialog.Find("Panel/Buttons/Yes")
        ->GetComponent<Button>()
        ->Clicked.Subscribe([&] { ++yes; })
        .Release();
    // The new dialog needs frames too: its message must wrap before the panel can take its height
    // from it.
    app.StepFrames(2);
    const std::filesystem::path file =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "UiGalleryDialog.png";
    std::filesystem::create_directories(file.parent_path());
    app.SaveScreenshot(file);

    // Same point as before the dialog opened; a count still at 1 shows that the touch did not get
    // through.
    tap(onPlay.XY());
    EXPECT_EQ(plays, 1) << "the shadow takes the touch";
    const Vector2 panel = RectTransform::Of(*dialog.Find("Panel"))->Size();
    const Vector2 message = RectTransform::Of(*dialog.Find("Panel/Message"))->Size();
    EXPECT_GT(message.y, 50) << "the message wraps onto several lines";
    // The four constants add up to 164, the panel's height besides the message; a message 60 high
    // would need a panel of 224.
    EXPECT_NEAR(panel.y, message.y + 62 + 18 + 56 + 28, 0.5f)
        << "the panel grew to its text and buttons";
    const Rect yesRect = RectTransform::Of(*dialog.Find("Panel/Buttons/Yes"))->WorldRect();
    // Shows that the touch blocking stops at what lies under the dialog: its own button still
    // answers.
    tap(camera.WorldToScreenPoint({yesRect.Center().x, yesRect.Center().y, 0}).XY());
    EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace engine
