/*
 * Turns a setting's text into a store outcome by exact, case-sensitive comparison; other text,
 * such as "Ask", yields nullopt and leaves the choice to the caller.
 */
#include "platform/purchases/DesktopStoreOutcome.h"

namespace platform {

std::optional<DesktopStoreOutcome> ParseDesktopStoreOutcome(std::string_view text) {
    if (text == "ask") return DesktopStoreOutcome::Ask;
    if (text == "approve") return DesktopStoreOutcome::Approve;
    if (text == "cancel") return DesktopStoreOutcome::Cancel;
    if (text == "fail") return DesktopStoreOutcome::Fail;
    if (text == "unavailable") return DesktopStoreOutcome::Unavailable;
    return std::nullopt;
}

}  // namespace platform
