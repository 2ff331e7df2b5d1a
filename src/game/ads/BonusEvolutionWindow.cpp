/*
 * Shows the two creatures of an evolution offer and passes a click on its button on as
 * ClaimButtonClicked, leaving every decision to the subscriber. The references have to be bound
 * before Awake, which uses the button at once.
 */
#include "game/ads/BonusEvolutionWindow.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void BonusEvolutionWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("fromImage", fromImage);
    binder.Reference("toImage", toImage);
    binder.Reference("button", button);
}

void BonusEvolutionWindow::Awake() {
    DialogWindowBase::Awake();
    clicked = button->Clicked.Subscribe([this] { ClaimButtonClicked.Raise(); });
}

void BonusEvolutionWindow::SetSprites(std::string_view fromSprite, std::string_view toSprite) {
    engine::Resources& resources = GetApp().GetResources();
    fromImage->SetSprite(&resources.GetSprite(fromSprite));
    toImage->SetSprite(&resources.GetSprite(toSprite));
}

// Lets the controller block the button once a claim has been made.
void BonusEvolutionWindow::SetClaimInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

}  // namespace game
