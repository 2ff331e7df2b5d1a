#pragma once

#include <string_view>

namespace game {

// The model of a yes/no question: the localization key of its text.
class ISimpleDialogWindowModelBase {
public:
    virtual ~ISimpleDialogWindowModelBase() = default;
    virtual std::string_view Text() const = 0;
    // True when yes cannot be undone: its button is red.
    virtual bool Destructive() const { return false; }
};

}  // namespace game
