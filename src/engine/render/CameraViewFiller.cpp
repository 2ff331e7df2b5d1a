/*
 * Takes the larger of the two view-to-sprite ratios as one scale for both axes, so the sprite runs
 * over the view on one axis instead of leaving a gap on the other.
 */
#include "engine/render/CameraViewFiller.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void CameraViewFiller::Awake() {
    target = GetNode().GetComponent<SpriteRenderer>();
    Fit();
}

void CameraViewFiller::LateUpdate() { Fit(); }

void CameraViewFiller::Fit() {
    const Camera* camera = GetScene().MainCamera();
    if (camera == nullptr || target == nullptr || target->GetSprite() == nullptr) return;
    const Rect view = camera->WorldViewRect();
    const Rect bounds = target->LocalBounds();
    if (bounds.width <= 0 || bounds.height <= 0) return;
    // A 5.4 x 9.6 view over a 6 x 8 sprite gives ratios 0.9 and 1.2; 1.2 draws it 7.2 x 9.6.
    const float scale = std::max(view.width / bounds.width, view.height / bounds.height);
    Node& node = GetNode();
    node.SetLocalScale({scale, scale});
    const Vector3 position = node.Position();
    // The scaled centre of the bounds is taken off because the node's origin need not be the
    // sprite's middle.
    node.SetPosition({view.Center().x - bounds.Center().x * scale,
                      view.Center().y - bounds.Center().y * scale, position.z});
}

}  // namespace engine
