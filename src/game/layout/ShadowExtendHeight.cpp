/*
 * Once, at start, moves the top and bottom edges of the node's rectangle by two bound amounts,
 * provided the scene's safe area is offset.
 */
#include "game/layout/ShadowExtendHeight.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShadowExtendHeight::BindProperties(engine::PropertyBinder& binder) {
    binder.Value("transformTopExtend", transformTopExtend);
    binder.Value("transformBottomExtend", transformBottomExtend);
}

void ShadowExtendHeight::Start() {
    const engine::Rect safeArea = GetScene().SafeArea();
    // A sum of 0, such as a safe area starting at (0, 0), leaves the rectangle as authored.
    if (safeArea.x + safeArea.y == 0) return;
    engine::RectTransform* rect = GetNode().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    rect->SetOffsetMax({rect->OffsetMax().x, transformTopExtend});
    // The sign is flipped so that a positive extend pushes the bottom edge outward: 180 becomes a
    // y offset of -180. The x offsets stay as they were.
    rect->SetOffsetMin({rect->OffsetMin().x, -transformBottomExtend});
}

}  // namespace game
