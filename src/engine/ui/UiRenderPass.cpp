#include "engine/ui/UiRenderPass.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Screen pixels (y down) to world units: through the main camera, or one unit per pixel with
// y up when the scene has no camera.
Affine2 ScreenToWorld(const Scene& scene) {
    if (const Camera* camera = scene.MainCamera()) return camera->WorldToPixels().Inverse();
    return {1, 0, 0, -1, 0, scene.ScreenSize().y};
}

}  // namespace

void UiRenderPass::LayOut(Scene& scene) {
    const Affine2 screenToWorld = ScreenToWorld(scene);
    for (Canvas* canvas : Canvas::InDrawOrder(scene.Root())) {
        if (canvas->IsRootCanvas()) canvas->FitScreen(scene.ScreenSize(), screenToWorld);
    }
}

void UiRenderPass::Render(FrameContext& frame) {
    LayOut(frame.scene);
    const Affine2 worldToScreen = ScreenToWorld(frame.scene).Inverse();
    painter.BeginFrame(frame.painter, frame.textCache, frame.resources);
    for (const Canvas* canvas : Canvas::InDrawOrder(frame.scene.Root())) {
        if (canvas->GetNode().ActiveInHierarchy()) canvas->Draw(painter, worldToScreen);
    }
}

}  // namespace engine
