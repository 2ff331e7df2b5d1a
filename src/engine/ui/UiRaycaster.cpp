/*
 * Answers which UI graphic lies under a screen point by asking the canvases in reverse draw order
 * and stopping at the first that reports a hit.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

Node* UiRaycaster::Raycast(Scene& scene, Vector2 screenPosition) {
    Graphic* graphic = TopGraphic(scene, screenPosition);
    return graphic ? &graphic->GetNode() : nullptr;
}

Graphic* UiRaycaster::TopGraphic(Scene& scene, Vector2 screenPosition) {
    // Positions must be current before they are tested, or the hit would follow an older layout.
    UiRenderPass::LayOut(scene);
    const std::vector<Canvas*> order = Canvas::InDrawOrder(scene.Root());
    std::vector<Graphic*> hits;
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        if (!(*canvas)->GetNode().ActiveInHierarchy()) continue;
        // The list is shared between canvases, so it is emptied before each one adds its hits.
        hits.clear();
        (*canvas)->Raycast((*canvas)->ScreenToWorld(screenPosition), hits);
        if (!hits.empty()) return hits.back();  // the last drawn is on top
    }
    return nullptr;
}

}  // namespace engine
