#pragma once

#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/PacingRecord.h"

namespace autoplay {

// The pacing report as text: the milestones with their game times, income and balance at a few
// points, how much of the time the field was full, what the bot did, and the soak figures
// (memory at the start and end of the run's second half, frame times).
class PacingReport final {
public:
    static std::string Text(const PacingRecord& record, const BotActivity& activity,
                            const AutoplayOptions& options);
    // "0:14", "4:05", "1:02:07".
    static std::string GameTime(double seconds);
    // An amount kept as log10, shown the short way ("3.2K", "1.5e21"); "0" below one.
    static std::string Amount(double log10);
};

}  // namespace autoplay
