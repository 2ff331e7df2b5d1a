#pragma once

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

namespace testing_support {

// A headless app (so labels have fonts) whose scene holds one root canvas covering a screen of
// the given size; without a camera, world units are screen pixels with y up, so world rects
// read as positions on the screen.
class UiTestScene {
public:
    explicit UiTestScene(engine::Vector2 screen = {540, 960}) {
        engine::AppOptions options;
        options.headless = true;
        options.audio = false;
        options.width = static_cast<int>(screen.x);
        options.height = static_cast<int>(screen.y);
        options.resources = HATCHVERSE_RESOURCES_DIR;
        app = std::make_unique<engine::App>(options);
        engine::Node& node = app->GetScene().CreateNode("Canvas");
        node.AddComponent<engine::RectTransform>();
        canvas = &node.AddComponent<engine::Canvas>();
        LayOut();
    }

    engine::App& GetApp() { return *app; }
    engine::Scene& GetScene() { return app->GetScene(); }
    engine::Node& Root() { return canvas->GetNode(); }
    engine::Canvas& RootCanvas() { return *canvas; }

    engine::Node& Add(engine::Node& parent, const std::string& name,
                      engine::Vector2 size = {100, 100}) {
        engine::Node& node = parent.CreateChild(name);
        node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        return node;
    }
    static engine::RectTransform& Rect(engine::Node& node) {
        return *engine::RectTransform::Of(node);
    }

    // Fits the canvases to the screen and runs the layout that is due, as drawing does.
    void LayOut() { engine::UiRenderPass::LayOut(GetScene()); }
    void Resize(engine::Vector2 screen) {
        GetScene().SetScreenSize(screen);
        LayOut();
    }
    // Frames of the app: input, the scene's step, then drawing (with its layout).
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app->StepFrames(1);
            app->RenderFrame();
        }
    }
    // A finger going down, moving in steps and lifting, one frame per step. Screen pixels from
    // the lower-left corner.
    void Tap(engine::Vector2 at) {
        app->GetInput().InjectPointerDown(at);
        Frame();
        app->GetInput().InjectPointerUp(at);
        Frame();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps, bool release = true) {
        app->GetInput().InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            app->GetInput().InjectPointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        if (release) {
            app->GetInput().InjectPointerUp(to);
            Frame();
        }
    }

private:
    std::unique_ptr<engine::App> app;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
