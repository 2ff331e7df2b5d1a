#pragma once

#include <string_view>

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Text;
}

namespace game {

class LocalizedText;

// A short notice to the player (a save that failed, progress that could not be read): an
// emoji, a text and an OK button. Its text follows a change of language while it is open.
class NoticeDialogWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "NoticeDialogWindow", .onTop = true, .dialog = true};

    void SetNotice(std::string_view icon, std::string_view messageKey);

    // "iconText", "messageText" (a LocalizedText) and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* iconText = nullptr;
    LocalizedText* messageText = nullptr;
};

}  // namespace game
