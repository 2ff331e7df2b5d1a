/*
 * Reads a font size into a parameter set, applies it to the Text on the component's own node, and
 * saves the Text's current size back into a set.
 */
#include "game/layout/TextSizeAspectAdaptationComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace game {

void TextSizeAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, TextSizeAspectAdaptationComponentParametrs& set) {
    reader.Number("Size", set.Size);
}

void TextSizeAspectAdaptationComponent::ApplyParametrs(
    const TextSizeAspectAdaptationComponentParametrs& set) {
    // The Text is looked up on each call rather than cached, and a node without one is left alone.
    if (engine::Text* text = GetNode().GetComponent<engine::Text>()) text->SetFontSize(set.Size);
}

void TextSizeAspectAdaptationComponent::SaveParametrs(
    TextSizeAspectAdaptationComponentParametrs& set) {
    // With no Text, set.Size keeps its earlier value.
    if (const engine::Text* text = GetNode().GetComponent<engine::Text>())
        set.Size = text->FontSize();
}

}  // namespace game
