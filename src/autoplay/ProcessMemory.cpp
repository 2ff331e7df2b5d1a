/*
 * Asks the operating system for the process's memory, trying the most direct source first and
 * falling through to the next when one fails.
 */
#include "autoplay/ProcessMemory.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace autoplay {

std::optional<double> ProcessMemory::ResidentMegabytes() {
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0;
    long long residentPages = 0;
    // The second number is the resident set in pages: 25600 pages of 4096 bytes make 100 MB.
    if (statm >> totalPages >> residentPages) {
        return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
               (1024.0 * 1024.0);
    }
#endif
#if defined(__unix__) || defined(__APPLE__)
    // Only the peak is portable; it still shows growth, never a shrink.
    rusage usage{};
    // The peak's unit differs by platform, hence the two divisors below.
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
#if defined(__APPLE__)
        return static_cast<double>(usage.ru_maxrss) / (1024.0 * 1024.0);  // bytes
#else
        return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes
#endif
    }
#endif
    return std::nullopt;
}

}  // namespace autoplay
