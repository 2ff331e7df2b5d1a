/*
 * Forwards a reward's picture and text to the slot's child elements and starts the frame animation
 * on request. Setup overwrites both, so a slot can be filled again for another reward; the
 * references must be bound before any of these calls.
 */
#include "game/ads/FlyingChestSlotControl.h"

#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void FlyingChestSlotControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("icon", icon);
    binder.Reference("text", text);
    binder.Reference("animator", animator);
}

void FlyingChestSlotControl::Setup(std::string_view spriteName, std::string value) {
    icon->SetSprite(&GetApp().GetResources().GetSprite(spriteName));
    text->SetText(std::move(value));
}

void FlyingChestSlotControl::PlayAnimation() { animator->Play(FrameState); }

const std::string& FlyingChestSlotControl::Text() const { return text->GetText(); }

}  // namespace game
