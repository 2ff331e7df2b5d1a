#pragma once

#include <optional>

namespace autoplay {

// The memory the running process holds, for the soak log: the resident set on Linux (from
// /proc/self/statm), the peak resident set from getrusage on other POSIX systems, nothing where
// neither is known.
class ProcessMemory final {
public:
    // Mebibytes, or none when the system does not tell.
    static std::optional<double> ResidentMegabytes();
};

}  // namespace autoplay
