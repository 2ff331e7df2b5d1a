#pragma once

#include <optional>
#include <string_view>

namespace platform {

// What the desktop stand-in of the ad mediation does with a rewarded video, chosen by the build
// setting "DesktopAdsOutcome" (HATCHVERSE_DESKTOP_ADS_OUTCOME), so that every flow can be tried:
// "play" shows the video and the player decides (the default), "watch" plays it to the end and
// closes it by itself (rewarded), "skip" closes it by itself half-way (not rewarded), "nofill"
// never has a video, "fail" fails every show at once, "unavailable" fails to start.
enum class DesktopAdsOutcome { Play, Watch, Skip, NoFill, Fail, Unavailable };

std::optional<DesktopAdsOutcome> ParseDesktopAdsOutcome(std::string_view text);

}  // namespace platform
