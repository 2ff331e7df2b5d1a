/*
 * Puts a node under the parent a set names, then gives it its place among the siblings there.
 * Applying and saving both choose the node through Moved, so they act on the same one.
 */
#include "game/layout/ParentChangeAspectAdaptationComponent.h"

#include "engine/scene/Node.h"

namespace game {

void ParentChangeAspectAdaptationComponent::ReadParametrs(ParametrsReader& reader, Parametrs& set) {
    reader.NodeRef("Target", set.Target);
    reader.NodeRef("ParentTransform", set.ParentTransform);
    reader.Enum("SiblingType", set.SiblingType,
                {{"First", Parametrs::SiblingTypes::First},
                 {"Last", Parametrs::SiblingTypes::Last},
                 {"Custom", Parametrs::SiblingTypes::Custom}});
    reader.Number("SiblingIndex", set.SiblingIndex);
}

void ParentChangeAspectAdaptationComponent::ApplyParametrs(const Parametrs& set) {
    engine::Node& moved = Moved(set);
    // Skipped when no parent is named or the node is already there; the sibling place below is
    // applied either way.
    if (set.ParentTransform != nullptr && set.ParentTransform != moved.Parent())
        moved.SetParent(set.ParentTransform, false);
    // Comes after the parent change because a place among siblings counts only under the parent
    // the node has at that moment.
    switch (set.SiblingType) {
        case Parametrs::SiblingTypes::First:
            moved.SetAsFirstSibling();
            break;
        case Parametrs::SiblingTypes::Last:
            moved.SetAsLastSibling();
            break;
        case Parametrs::SiblingTypes::Custom:
            moved.SetSiblingIndex(set.SiblingIndex);
            break;
    }
}

void ParentChangeAspectAdaptationComponent::SaveParametrs(Parametrs& set) {
    // If this stores null, applying the set later leaves the parent alone.
    set.ParentTransform = Moved(set).Parent();
}

engine::Node& ParentChangeAspectAdaptationComponent::Moved(const Parametrs& set) {
    return set.Target != nullptr ? *set.Target : GetNode();
}

}  // namespace game
