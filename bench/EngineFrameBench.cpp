// One frame of the engine with a scene like a busy era field: 200 sprites, 20 text labels and
// 10 running tweens, headless at 540x960 with the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/anim/TweenSystem.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

std::filesystem::path BenchResources() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "hatchverse-bench-resources";
    std::filesystem::create_directories(root / "Fonts");
    std::filesystem::create_directories(root / "Sprites");
    std::filesystem::copy_file(
        std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Fonts" / "Fonts.json",
        root / "Fonts" / "Fonts.json", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(root / "Sprites" / "Bench.json")
        << R"({"sprites": {"Creature": {"emoji": "🐥", "size": 96}, "Field": {"shape": "gradient",
             "top": "#7FD3F7", "bottom": "#4FB35A", "width": 540, "height": 960}}})";
    return root;
}

class FieldScene {
public:
    FieldScene() : app(Options()) {
        engine::Scene& scene = app.GetScene();
        scene.CreateNode("Camera").AddComponent<engine::Camera>().GetNode().SetLocalPosition(
            {0, 0, -10});
        engine::Node& background = scene.CreateNode("Background");
        auto& field = background.AddComponent<engine::SpriteRenderer>();
        field.SetSprite(&app.GetResources().GetSprite("Field"));
        field.SetSortingOrder(-1000);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-2.4f, 2.4f);
        std::uniform_real_distribution<float> y(-4.2f, 4.2f);
        const engine::Sprite& creature = app.GetResources().GetSprite("Creature");
        for (int i = 0; i < 200; ++i) {
            engine::Node& node = scene.CreateNode("Unit");
            node.SetLocalPosition({x(random), y(random), 0});
            auto& renderer = node.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(&creature);
            renderer.SetSortingOrder(static_cast<int>(-node.LocalPosition().y * 100));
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
            label.SetText("+" + std::to_string(100 + i * 37) + ".5K");
            label.SetFontFamily("Bold");
            label.SetFontSize(28);
            label.SetSortingOrder(5000);
        }
        app.StepFrames(1);
        app.RenderFrame();  // texts rendered once, as in a running game
    }

    engine::App app;

private:
    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = BenchResources();
        return options;
    }
};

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

}  // namespace
