/*
 * Matches the setting's text exactly and in lower case; any other text, such as "Play" or an empty
 * one, gives no value, leaving the fallback to the caller.
 */
#include "platform/ads/DesktopAdsOutcome.h"

namespace platform {

std::optional<DesktopAdsOutcome> ParseDesktopAdsOutcome(std::string_view text) {
    if (text == "play") return DesktopAdsOutcome::Play;
    if (text == "watch") return DesktopAdsOutcome::Watch;
    if (text == "skip") return DesktopAdsOutcome::Skip;
    if (text == "nofill") return DesktopAdsOutcome::NoFill;
    if (text == "fail") return DesktopAdsOutcome::Fail;
    if (text == "unavailable") return DesktopAdsOutcome::Unavailable;
    return std::nullopt;
}

}  // namespace platform
