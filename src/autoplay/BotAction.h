#pragma once

#include <optional>
#include <string>

namespace autoplay {

// One touch the bot made, as the referee and the failure log see it: when, what it aimed at,
// the price the pressed button showed (for a purchase) and the egg or box it tapped.
struct BotAction {
    double gameSeconds = 0;
    std::string what;                       // "tap CreaturesWindow/.../Prices/Soft at (270, 410)"
    std::optional<std::string> shownPrice;  // the pressed button's price text, as shown
    const void* fieldObject = nullptr;      // the egg's or box's view, when one was tapped
};

}  // namespace autoplay
