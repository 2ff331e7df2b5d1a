#pragma once

#include <optional>
#include <string_view>

namespace platform {

// What the desktop store does with a purchase, chosen by the build setting
// "DesktopStoreOutcome" (HATCHVERSE_DESKTOP_STORE_OUTCOME), so that every flow can be tried:
// "ask" shows the confirmation sheet (the default), "approve" buys without asking, "cancel"
// acts as a player who cancels, "fail" declines the payment, "unavailable" fails to start.
enum class DesktopStoreOutcome { Ask, Approve, Cancel, Fail, Unavailable };

std::optional<DesktopStoreOutcome> ParseDesktopStoreOutcome(std::string_view text);

}  // namespace platform
