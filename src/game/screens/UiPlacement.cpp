/*
 * Converts a world point into the anchored position that puts a node there, falling back to
 * simpler moves when the node has no parent or a rectangle is missing.
 */
#include "game/screens/UiPlacement.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UiPlacement::PlaceAtWorld(engine::Node& node, engine::Vector3 worldPosition) {
    engine::Node* parent = node.Parent();
    engine::RectTransform* rect = node.AttachedRectTransform();
    if (parent == nullptr || rect == nullptr) {
        node.SetPosition(worldPosition);
        return;
    }
    const engine::Vector3 local = parent->InverseTransformPoint(worldPosition);
    const engine::RectTransform* parentRect = parent->AttachedRectTransform();
    if (parentRect == nullptr) {
        rect->SetAnchoredPosition({local.x, local.y});
        return;
    }
    // The anchored position counts from the anchors' reference point in the parent.
    const engine::Rect area = parentRect->LocalRect();
    const engine::Vector2 anchorMin = rect->AnchorMin();
    const engine::Vector2 anchorMax = rect->AnchorMax();
    // The reference point is the middle between the two anchors. With area.x = -540, width 1080
    // and both anchors at 0 it is -540, so a local x of -500 gives 40; with anchors 0 and 1 it is
    // 0, giving -500.
    const engine::Vector2 reference{area.x + area.width * (anchorMin.x + anchorMax.x) * 0.5f,
                                    area.y + area.height * (anchorMin.y + anchorMax.y) * 0.5f};
    rect->SetAnchoredPosition({local.x - reference.x, local.y - reference.y});
}

}  // namespace game
