/*
 * Boots a headless app for each test, builds a small scene from inline JSON and finds the level
 * controller, which supplies the era view. A test places units with Unit, turns world points into
 * pixels with PixelsOf and hands those to Drag, which steps the app itself. The level and era
 * pointers do not own what they point at, so they must not be used once the app is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/level/EraView.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelSceneController.h"
#include "game/level/UnitView.h"
#include "support/HeadlessApp.h"

namespace testing_support {

// A camera and the level scene made from the shipped level templates, with one era view shown;
// pointer events are injected in screen pixels (y up) on the headless 540×960 screen.
class LevelFieldFixture : public ::testing::Test {
protected:
    LevelFieldFixture() {
        // The template below names LevelSceneController by a string, so the component types are
        // registered before it is instantiated.
        game::RegisterLevelComponents(app.Components());
        fieldTemplate =
            std::make_unique<engine::Template>("Tests/LevelField", nlohmann::json::parse(R"({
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
        era = &static_cast<game::EraView&>(level->GetEraViewForUse());
        era->SetActive(true);
        era->SetBackground("EraBackground_Ocean");
        app.StepFrames(1);
    }

    // Scales a fraction of the screen to pixels, so {0.5, 0.25} becomes {270, 240}.
    engine::Vector2 Pixels(game::RelativeScreenPosition position) const {
        return {position.x * 540, position.y * 960};
    }
    engine::Vector2 PixelsOf(engine::Vector2 world) const {
        const game::RelativeScreenPosition relative = level->GetScreenRelativePosition(world);
        return Pixels(relative);
    }
    game::UnitView& Unit(const char* sprite, float x, float y) {
        return static_cast<game::UnitView&>(era->CreateUnit(sprite, {x, y}));
    }
    // Presses at `from`, moves there in `steps` equal steps, and releases; one frame per event.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        app.GetInput().InjectPointerDown(from);
        app.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the fraction from being an integer division, which would give 0 until
            // the last step. With 6 steps the first move covers 1/6 of the way and the last
            // reaches `to`; with 0 steps no move is sent.
            app.GetInput().InjectPointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            app.StepFrames(1);
        }
        app.GetInput().InjectPointerUp(to);
        app.StepFrames(1);
    }

    // Declared first, so it is destroyed after the template.
    engine::App app{HeadlessOptions()};
    std::unique_ptr<engine::Template> fieldTemplate;
    game::LevelSceneController* level = nullptr;
    game::EraView* era = nullptr;
};

}  // namespace testing_support
