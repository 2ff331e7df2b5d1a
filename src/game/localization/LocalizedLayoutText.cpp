/*
 * Sets the new text first and rebuilds the parent's layout after it, so the layout measures the
 * new text. Without a parent RectTransform only the text changes.
 */
#include "game/localization/LocalizedLayoutText.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void LocalizedLayoutText::UpdateLocalize() {
    LocalizedText::UpdateLocalize();
    engine::Node* parent = GetNode().Parent();
    if (parent == nullptr || parent->AttachedRectTransform() == nullptr) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->AttachedRectTransform());
}

}  // namespace game
