#pragma once

#include <string_view>

#include "game/gui/ISimpleDialogWindowModelBase.h"

namespace game {

// The question whether the player likes the game.
struct LikeAppDialogWindowModel final : ISimpleDialogWindowModelBase {
    std::string_view Text() const override { return "LikeAppWindow_description"; }
};

}  // namespace game
