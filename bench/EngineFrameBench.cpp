// One frame of the engine with a scene like a busy era field: 200 sprites, 20 text labels and
// 10 running tweens, headless at 540x960 with the software renderer. The same field is also
// composited by pixman (sprites OVER the background) as a yardstick for the painter.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/TweenSystem.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Builds a small resource folder under the system temp directory, holding only what the scene
// needs: the shipped Fonts.json and two sprites made for this bench. It runs for each FieldScene,
// so every step has to cope with a folder left by an earlier run: create_directories accepts
// existing ones, the copy overwrites, and the stream truncates.
std::filesystem::path BenchResources() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "hatchverse-bench-resources";
    std::filesystem::create_directories(root / "Fonts");
    std::filesystem::create_directories(root / "Sprites");
    std::filesystem::copy_file(
        std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Fonts" / "Fonts.json",
        root / "Fonts" / "Fonts.json", std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the App opens the folder.
    std::ofstream(root / "Sprites" / "Bench.json")
        << R"({"sprites": {"Creature": {"emoji": "🐥", "size": 96}, "Field": {"shape": "gradient",
             "top": "#7FD3F7", "bottom": "#4FB35A", "width": 540, "height": 960}}})";
    return root;
}

// Owns the App and fills its scene in the constructor, so the benchmarks pay for the set-up
// outside their timed loops. The node and camera pointers don't own anything and are valid only as
// long as app is.
class FieldScene {
public:
    FieldScene() : app(Options()) {
        engine::Scene& scene = app.GetScene();
        camera = &scene.CreateNode("Camera").AddComponent<engine::Camera>();
        camera->GetNode().SetLocalPosition({0, 0, -10});
        engine::Node& background = scene.CreateNode("Background");
        auto& field = background.AddComponent<engine::SpriteRenderer>();
        field.SetSprite(&app.GetResources().GetSprite("Field"));
        field.SetSortingOrder(-1000);
        // The fixed seed gives every FieldScene the same layout, so that the update, render and
        // pixman timings all concern the same picture.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.4f, 2.4f);
        std::uniform_real_distribution<float> y(-4.2f, 4.2f);
        const engine::Sprite& creature = app.GetResources().GetSprite("Creature");
        for (int i = 0; i < 200; ++i) {
            engine::Node& node = scene.CreateNode("Unit");
            // Braces evaluate left to right, so x is drawn before y; swapping or adding draws
            // changes the whole layout after this point.
            node.SetLocalPosition({x(random), y(random), 0});
            auto& renderer = node.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(&creature);
            // Lower creatures are drawn over higher ones: y = 1.5 gives -150 and y = -1.5 gives
            // 150. With y within 4.2 of zero the order stays within 420, which is above the
            // background's -1000 and below the labels' 5000.
            renderer.SetSortingOrder(static_cast<int>(-node.LocalPosition().y * 100));
            units.push_back(&node);
            // Only the first ten creatures move, and only sideways, so the sorting order taken
            // from y above stays right without being updated.
            if (i < 10) {
                scene.Tweens()
                    .MoveLocalX(node, node.LocalPosition().x + 0.5f, 0.8f)
                    .SetLoops(-1, engine::Tween::LoopType::PingPong);
            }
        }
        for (int i = 0; i < 20; ++i) {
            engine::Node& node = scene.CreateNode("Label");
            node.SetLocalPosition({x(random), y(random), 0});
            auto& label = node.AddComponent<engine::TextRenderer>();
            // Each label gets its own text, from "+100.5K" for i = 0 to "+803.5K" for i = 19, so
            // no two labels can share one rendered string.
            std::string amount = "+";
            amount.append(std::to_string(100 + i * 37)).append(".5K");
            label.SetText(amount);
            label.SetFontFamily("Bold");
            label.SetFontSize(28);
            label.SetSortingOrder(5000);
        }
        app.StepFrames(1);
        app.RenderFrame();  // texts rendered once, as in a running game
    }

    engine::App app;
    engine::Camera* camera = nullptr;
    std::vector<engine::Node*> units;  // in creation order

private:
    // Static because the constructor calls it to initialise app, before any member exists. It
    // leaves the frame size at the App's default, which PixmanField's Width and Height have to
    // match.
    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = BenchResources();
        return options;
    }
};

// Steps the scene without drawing; subtracting this from the update-and-render time shows roughly
// what drawing adds.
void BM_EngineFrameUpdate(benchmark::State& state) {
    FieldScene scene;
    for (auto _ : state) scene.app.StepFrames(1);
}
BENCHMARK(BM_EngineFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameUpdateAndRender(benchmark::State& state) {
    FieldScene scene;
    for (auto _ : state) {
        scene.app.StepFrames(1);
        scene.app.RenderFrame();
    }
}
BENCHMARK(BM_EngineFrameUpdateAndRender)->Unit(benchmark::kMillisecond);

// Draws without stepping, so the creatures stay put between iterations, just as the fixed places
// in PixmanField do. Unlike the pixman run, it also draws the 20 labels.
void BM_EngineFrameRender(benchmark::State& state) {
    FieldScene scene;
    for (auto _ : state) scene.app.RenderFrame();
}
BENCHMARK(BM_EngineFrameRender)->Unit(benchmark::kMillisecond);

// The field and its creatures as pixman images (premultiplied, as pixman blends), placed where
// the painter draws them and composited back to front.
class PixmanField {
public:
    // Copies the sprites' pixels and works out every creature's place once, so Composite does
    // nothing but blend. Nothing of the scene is kept afterwards.
    explicit PixmanField(FieldScene& scene)
        : target(pixman_image_create_bits(PIXMAN_x8r8g8b8, Width, Height, nullptr, 0)),
          field(Image(scene.app.GetResources().GetSprite("Field"))),
          creature(Image(scene.app.GetResources().GetSprite("Creature"))) {
        const engine::Affine2 toPixels = scene.camera->WorldToPixels();
        const engine::Sprite& sprite = scene.app.GetResources().GetSprite("Creature");
        // Sorts a copy, since units promises creation order. The stable sort keeps creatures of
        // equal height in that order.
        std::vector<engine::Node*> sorted = scene.units;
        std::stable_sort(sorted.begin(), sorted.end(), [](engine::Node* a, engine::Node* b) {
            return a->LocalPosition().y > b->LocalPosition().y;  // lower sorting order first
        });
        for (engine::Node* unit : sorted) {
            const engine::Rect bounds = sprite.LocalBounds();
            // Pixman places an image by its top left corner, which in the world, where y grows
            // upwards, is the smallest x and the largest y. Adding the bounds to the local
            // position is enough only because the units have no parent, rotation or scale.
            const engine::Vector2 corner = toPixels.TransformPoint(
                {unit->LocalPosition().x + bounds.x, unit->LocalPosition().y + bounds.YMax()});
            places.push_back(
                {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))});
        }
    }
    // The class holds one reference to each raw pixman image; a copy would release them a second
    // time.
    PixmanField(const PixmanField&) = delete;
    PixmanField& operator=(const PixmanField&) = delete;
    ~PixmanField() {
        pixman_image_unref(creature);
        pixman_image_unref(field);
        pixman_image_unref(target);
    }

    void Composite() {
        // SRC replaces the target's pixels instead of blending, which wipes the previous
        // iteration's creatures without a separate clear.
        pixman_image_composite32(PIXMAN_OP_SRC, field, nullptr, target, 0, 0, 0, 0, 0, 0, Width,
                                 Height);
        const int width = pixman_image_get_width(creature);
        const int height = pixman_image_get_height(creature);
        // The places are already sorted back to front, so blending in this order gives the right
        // overlaps. Pixman clips images that reach over the target's edge, negative positions
        // included.
        for (const Place& place : places) {
            pixman_image_composite32(PIXMAN_OP_OVER, creature, nullptr, target, 0, 0, 0, 0, place.x,
                                     place.y, width, height);
        }
    }

private:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    struct Place {
        int x;
        int y;
    };

    // Returns a new image holding the sprite's part of its texture; the caller owns it and must
    // unref it.
    static pixman_image_t* Image(const engine::Sprite& sprite) {
        const engine::Texture& texture = sprite.GetTexture();
        const engine::Sprite::PixelRect& region = sprite.Region();
        // With no pixel buffer given, pixman allocates its own and chooses the stride, which is
        // why the stride is read back below. It is in bytes, hence the division by 4 to step in
        // 32-bit pixels.
        pixman_image_t* image =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, region.width, region.height, nullptr, 0);
        auto* pixels = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(image));
        const int stride = pixman_image_get_stride(image) / 4;
        for (int y = 0; y < region.height; ++y) {
            // The sprite may be a part of a larger texture, so both row and column are offset by
            // its region.
            const std::uint32_t* row = texture.Row(region.y + y) + region.x;
            for (int x = 0; x < region.width; ++x) {
                const std::uint32_t texel = row[x];
                const std::uint32_t alpha = texel >> 24;
                // Scales one colour channel by alpha, rounding to nearest, and puts it back in its
                // place. A channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100; alpha 255
                // leaves the channel unchanged and alpha 0 clears it.
                auto premultiply = [&](int shift) {
                    return ((((texel >> shift) & 0xFFu) * alpha + 127) / 255) << shift;
                };
                pixels[y * stride + x] =
                    (alpha << 24) | premultiply(16) | premultiply(8) | premultiply(0);
            }
        }
        return image;
    }

    // Declared in the order in which the constructor initialises them. The target's format has no
    // alpha, so the result is opaque.
    pixman_image_t* target;
    pixman_image_t* field;
    pixman_image_t* creature;
    std::vector<Place> places;
};

void BM_PixmanFrameRender(benchmark::State& state) {
    FieldScene scene;
    PixmanField field(scene);
    for (auto _ : state) field.Composite();
}
BENCHMARK(BM_PixmanFrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
