// A full era field at 540x960 on the software renderer: 16 wandering creatures, one falling egg,
// a running merge effect and the second era view in its slide-in, made from the shipped level
// templates. Times the frame step alone and the step with drawing, and counts the frames from a
// pointer press to the creature following the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/level/EggView.h"
#include "game/level/EraView.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"

namespace {

const char* const Sprites[] = {"Creature_Microbe", "Creature_Shell", "Creature_Shrimp",
                               "Creature_Crab"};

class FullField {
public:
    FullField() : app(Options()) {
        game::RegisterLevelComponents(app.Components());
        fieldTemplate =
            std::make_unique<engine::Template>("Bench/LevelField", nlohmann::json::parse(R"({
          "root": {"name": "Field", "children": [
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 4.8}]},
            {"name": "Level", "components": [{"type": "LevelSceneController",
              "unitViewTemplate": "Level/UnitView", "eggTemplate": "Level/Egg", "boxTemplate": "Level/Box",
              "eggCrackedVfxTemplate": "Level/EggCrackedVfx", "mergeUnitsVfxTemplate": "Level/MergeUnitsVfx",
              "eraViewTemplate": "Level/EraView", "inPoolParent": "In Pool", "combineRadius": 1.3}],
             "children": [{"name": "In Pool", "active": false}]}
          ]}})"));
        app.GetScene().Instantiate(*fieldTemplate);
        level = app.GetScene().FindComponent<game::LevelSceneController>();
        front = &static_cast<game::EraView&>(level->GetEraViewForUse());
        behind = &static_cast<game::EraView&>(level->GetEraViewForUse());
        front->SetActive(true);
        front->SetBackground("EraBackground_Ocean");
        behind->SetActive(true);
        behind->SetBackground("EraBackground_Swamp");
        for (int i = 0; i < 16; ++i) {
            units.push_back(&static_cast<game::UnitView&>(
                front->CreateUnit(Sprites[i % 4], {Random(), 0.25f + 0.45f * Random()})));
        }
        egg = &static_cast<game::EggView&>(front->CreateEgg({0.5f, game::EraView::EggStartHeight}));
        app.StepFrames(2);
    }

    // What the field's controllers do each frame: walks to new points, the egg dropped again once
    // landed, the merge effect replayed, the slide-in restarted.
    void KeepBusy() {
        for (game::UnitView* unit : units)
            if (!unit->IsCombining() && ++walkClock % 7 == 0)
                unit->GoToPoint({Random(), Random()}, nullptr);
        if (!egg->IsFalling()) {
            egg->SetPosition(level->GetWorldPosition({Random(), game::EraView::EggStartHeight}));
            front->DropdownEgg(*egg, {Random(), 0.3f + 0.3f * Random()});
        }
        if (++effectClock % 40 == 1) front->CreateMergeUnitVfx({0.5f, 0.5f});
        if (!behind->IsShowing()) behind->PlayShowAnimation(1, nullptr);
    }

    float Random() { return std::uniform_real_distribution<float>(0.05f, 0.95f)(random); }

    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        return options;
    }

    engine::App app;
    std::unique_ptr<engine::Template> fieldTemplate;
    game::LevelSceneController* level = nullptr;
    game::EraView* front = nullptr;
    game::EraView* behind = nullptr;
    std::vector<game::UnitView*> units;
    game::EggView* egg = nullptr;
    std::mt19937 random{11};
    int walkClock = 0;
    int effectClock = 0;
};

void BM_FullFieldUpdate(benchmark::State& state) {
    FullField field;
    for (auto _ : state) {
        field.KeepBusy();
        field.app.StepFrames(1);
    }
}
BENCHMARK(BM_FullFieldUpdate)->Unit(benchmark::kMillisecond);

void BM_FullFieldUpdateAndRender(benchmark::State& state) {
    FullField field;
    for (auto _ : state) {
        field.KeepBusy();
        field.app.StepFrames(1);
        field.app.RenderFrame();
    }
}
BENCHMARK(BM_FullFieldUpdateAndRender)->Unit(benchmark::kMillisecond);

// Frames from the pointer move (after the press) to the creature following it; 1 is the frame
// the move is dispatched in.
void BM_PointerDownToFollow(benchmark::State& state) {
    FullField field;
    game::UnitView& unit = *field.units[0];
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        unit.SetPosition(field.level->GetWorldPosition({0.5f, 0.5f}));
        field.app.StepFrames(1);
        state.ResumeTiming();
        const engine::Vector2 start = unit.Position();
        field.app.GetInput().InjectPointerDown({270, 480});
        field.app.StepFrames(1);
        field.app.GetInput().InjectPointerMove({285, 480});
        field.app.StepFrames(1);
        field.app.GetInput().InjectPointerMove({330, 480});
        frames = 0;
        do {
            field.app.StepFrames(1);
            ++frames;
        } while (unit.Position().x == start.x && frames < 10);
        field.app.GetInput().InjectPointerUp({330, 480});
        field.app.StepFrames(1);
    }
    state.counters["framesToFollow"] = frames;
}
BENCHMARK(BM_PointerDownToFollow)->Unit(benchmark::kMillisecond);

}  // namespace
