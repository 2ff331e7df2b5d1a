/*
 * Fills one reward's slot in a window: callers give it a sprite name and a text, and move the
 * highlight by switching a node on and off. The highlight's state lives in that node, so reading
 * it back asks the node itself.
 */
#include "game/ads/PossibleRewardControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PossibleRewardControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("iconImage", iconImage);
    binder.Reference("text", text);
    binder.Reference("selectionGroup", selectionGroup);
}

// The template may have the highlight switched on; hiding it here means a slot starts unselected
// until a drawing selects it.
void PossibleRewardControl::Awake() { selectionGroup->SetActive(false); }

void PossibleRewardControl::SetSprite(std::string_view spriteName) {
    iconImage->SetSprite(&GetApp().GetResources().GetSprite(spriteName));
}

void PossibleRewardControl::SetText(std::string value) { text->SetText(std::move(value)); }

void PossibleRewardControl::SetSelection(bool isSelected) { selectionGroup->SetActive(isSelected); }

bool PossibleRewardControl::IsSelected() const { return selectionGroup->ActiveSelf(); }

const std::string& PossibleRewardControl::Text() const { return text->GetText(); }

}  // namespace game
