/*
 * Draws one reward as a sprite, looked up by name in the application's resources, and an optional
 * amount beside it.
 */
#include "game/missions/MissionRewardControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MissionRewardControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("icon", icon);
    binder.Reference("text", text);
}

void MissionRewardControl::Show(std::string_view spriteName, std::string amount) {
    icon->SetSprite(&GetApp().GetResources().GetSprite(spriteName));
    text->SetText(std::move(amount));
    // An empty amount switches the text's node off, and a later non-empty one switches it on
    // again.
    text->GetNode().SetActive(!text->GetText().empty());
}

}  // namespace game
