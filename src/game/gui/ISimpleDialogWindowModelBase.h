#pragma once

#include <string_view>

namespace game {

// The model of a yes/no question: the localization key of its text.
class ISimpleDialogWindowModelBase {
public:
    virtual ~ISimpleDialogWindowModelBase() = default;
    virtual std::string_view Text() const = 0;
};

}  // namespace game
