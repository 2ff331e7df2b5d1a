#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The one yes/no question of the game (quit? reset progress? like the game?): a text and two
// buttons. It only reports the answer; closing is its controller's business.
class SimpleDialogWindow final : public Window {
public:
    static constexpr WindowKind Kind{
        .resourceName = "SimpleDialogWindow", .onTop = true, .dialog = true};

    // True for the yes button, false for no.
    engine::Event<bool> WindowClosed;

    // Shows the text of the key and lays the dialog out again at once around it.
    void SetWindowText(std::string_view key);
    // A yes that cannot be undone (reset the progress) is red, never the green of a go-ahead.
    void SetDestructive(bool destructive);

    // "windowText", "yesButton", "destructiveYesButton", "noButton".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* windowText = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* destructiveYesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::RectTransform* layoutNode = nullptr;
    engine::Subscription yesClicked;
    engine::Subscription destructiveYesClicked;
    engine::Subscription noClicked;
};

}  // namespace game
