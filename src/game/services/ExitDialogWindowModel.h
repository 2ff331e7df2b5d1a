#pragma once

#include <string_view>

#include "game/gui/ISimpleDialogWindowModelBase.h"

namespace game {

// The question of the exit dialog.
struct ExitDialogWindowModel final : ISimpleDialogWindowModelBase {
    std::string_view Text() const override { return "ExitDialogWindow_text"; }
};

}  // namespace game
