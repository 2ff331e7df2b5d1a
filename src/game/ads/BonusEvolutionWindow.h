#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The offer to evolve a creature at once: the creature, an arrow to the one it becomes, and
// the button that asks for the advertisement.
class BonusEvolutionWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "BonusEvolutionWindow", .onTop = true, .dialog = true};

    engine::Event<> ClaimButtonClicked;

    void SetSprites(std::string_view fromSprite, std::string_view toSprite);
    void SetClaimInteractable(bool interactable);
    engine::Button& ClaimButton() const { return *button; }

    // "fromImage", "toImage", "button" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Image* fromImage = nullptr;
    engine::Image* toImage = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription clicked;
};

}  // namespace game
