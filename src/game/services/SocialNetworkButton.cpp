/*
 * Passes presses of a bound UI button on as the component's own Clicked event, whether they come
 * from the player or from Press; the binder must supply both pointers before they are used.
 */
#include "game/services/SocialNetworkButton.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void SocialNetworkButton::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("image", image);
    binder.Reference("button", button);
}

void SocialNetworkButton::Awake() {
    clicked = button->Clicked.Subscribe([this] { Clicked.Raise(); });
}

void SocialNetworkButton::SetIcon(const engine::Sprite* icon) { image->SetSprite(icon); }

void SocialNetworkButton::Press() { button->Press(); }

}  // namespace game
