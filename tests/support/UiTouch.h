#pragma once

#include "engine/app/App.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// Where the middle of a widget stands on the screen, in pixels, as a frame draws it: what a
// finger aims at.
inline engine::Vector2 ScreenPixelsOf(engine::App& app, const engine::Node& widget) {
    app.RenderFrame();  // the layout as the player sees it
    const engine::Vector2 middle = widget.AttachedRectTransform()->WorldRect().Center();
    const engine::Camera* camera = app.GetScene().MainCamera();
    if (camera == nullptr) return middle;
    const engine::Vector3 screen = camera->WorldToScreenPoint({middle.x, middle.y, 0});
    return {screen.x, screen.y};
}

// A finger down on the widget's middle and up again a frame later, then one more frame.
inline void TapWidget(engine::App& app, const engine::Node& widget) {
    const engine::Vector2 at = ScreenPixelsOf(app, widget);
    app.GetInput().InjectPointerDown(at);
    app.StepFrames(1);
    app.GetInput().InjectPointerUp(at);
    app.StepFrames(1);
}

// A press and release that both land within one frame: a quick tap.
inline void QuickTapWidget(engine::App& app, const engine::Node& widget) {
    const engine::Vector2 at = ScreenPixelsOf(app, widget);
    app.GetInput().InjectPointerDown(at);
    app.GetInput().InjectPointerUp(at);
    app.StepFrames(1);
}

}  // namespace testing_support
