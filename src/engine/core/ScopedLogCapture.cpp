/*
 * Adds a memory sink to the default logger for the object's lifetime and puts the logger's level
 * back afterwards.
 */
#include "engine/core/ScopedLogCapture.h"

#include <algorithm>

namespace engine {

ScopedLogCapture::ScopedLogCapture(spdlog::level::level_enum level)
    : logger(spdlog::default_logger()), previousLevel(logger->level()) {
    logger->sinks().push_back(sink);
    logger->set_level(level);
}

ScopedLogCapture::~ScopedLogCapture() {
    std::vector<spdlog::sink_ptr>& sinks = logger->sinks();
    // Removes only this capture's own sink, so other sinks stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    logger->set_level(previousLevel);
}

}  // namespace engine
