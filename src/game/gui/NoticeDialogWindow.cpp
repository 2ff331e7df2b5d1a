/*
 * Fills a notice from two strings treated differently: the icon is shown as literal text, while
 * the message goes in as a key, which lets its LocalizedText follow the language.
 */
#include "game/gui/NoticeDialogWindow.h"

#include <string>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"

namespace game {

void NoticeDialogWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("iconText", iconText);
    binder.Reference("messageText", messageText);
}

void NoticeDialogWindow::SetNotice(std::string_view icon, std::string_view messageKey) {
    iconText->SetText(std::string(icon));
    messageText->SetKey(std::string(messageKey));
}

}  // namespace game
