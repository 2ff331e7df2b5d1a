#pragma once

#include <functional>
#include <string>

namespace game {

// What a notice says: an emoji above the text and the localization key of the text; what
// follows once it is closed, if anything.
struct NoticeDialogWindowModel {
    std::string icon;
    std::string messageKey;
    std::function<void()> closed;
};

}  // namespace game
