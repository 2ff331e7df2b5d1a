#pragma once

#include <string_view>

#include "game/gui/ISimpleDialogWindowModelBase.h"

namespace game {

// The question of the progress reset.
struct ResetProgressDialogWindowModel final : ISimpleDialogWindowModelBase {
    std::string_view Text() const override { return "ResetProgress_description"; }
    bool Destructive() const override { return true; }
};

}  // namespace game
