#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/localization/FormatArgument.h"

namespace game {

// Fills the numbered placeholders of a localized text: "{n}" takes argument n. "{{" and "}}"
// stand for single braces. A placeholder without its argument, or one that is not a number,
// is kept as it stands, so a translator's slip shows up on screen instead of crashing.
std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> args);

}  // namespace game
