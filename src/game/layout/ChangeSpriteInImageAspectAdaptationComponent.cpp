/*
 * Reads a sprite for each value set and puts it in the image on the same node when the set is
 * applied.
 */
#include "game/layout/ChangeSpriteInImageAspectAdaptationComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {

void ChangeSpriteInImageAspectAdaptationComponent::ReadParametrs(
    ParametrsReader& reader, ChangeSpriteInImageAspectAdaptationComponentParametrs& set) {
    reader.Sprite("Icon", set.Icon);
}

void ChangeSpriteInImageAspectAdaptationComponent::ApplyParametrs(
    const ChangeSpriteInImageAspectAdaptationComponentParametrs& set) {
    // Looked up on each call; a node without an image is left alone. A null Icon is passed on as
    // it is.
    if (engine::Image* image = GetNode().GetComponent<engine::Image>()) image->SetSprite(set.Icon);
}

void ChangeSpriteInImageAspectAdaptationComponent::SaveParametrs(
    ChangeSpriteInImageAspectAdaptationComponentParametrs& set) {
    static_cast<void>(set);  // pictures are chosen by hand
}

}  // namespace game
