#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MemoryLogSink.h"

namespace engine {

// For the lifetime of a test: attaches a MemoryLogSink to spdlog's default logger, which all
// game and engine code logs through, and lets the default logger pass messages from `level`
// up. On destruction the sink is detached and the logger's level restored.
class ScopedLogCapture final {
public:
    explicit ScopedLogCapture(spdlog::level::level_enum level = spdlog::level::trace);
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    ~ScopedLogCapture();

    // Lines logged since the capture began, "level: message", oldest first.
    std::vector<std::string> Lines() const { return sink->Lines(); }
    bool Contains(spdlog::level::level_enum level, std::string_view message) const {
        return sink->Contains(level, message);
    }
    MemoryLogSink& Sink() { return *sink; }

private:
    std::shared_ptr<spdlog::logger> logger;  // the default logger when the capture began
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    spdlog::level::level_enum previousLevel;
};

}  // namespace engine
