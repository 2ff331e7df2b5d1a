#pragma once

#include <string>

namespace game {

// What a notice says: an emoji above the text and the localization key of the text.
struct NoticeDialogWindowModel {
    std::string icon;
    std::string messageKey;
};

}  // namespace game
