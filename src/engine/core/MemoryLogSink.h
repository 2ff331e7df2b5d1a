#pragma once

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A log sink that keeps every message it receives as a line "level: message" (for example
// "warning: Try spawn when era is full"), so that tests can check what was logged.
class MemoryLogSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // The line a message of that level is kept as.
    static std::string FormatLine(spdlog::level::level_enum level, std::string_view message);

    // Every line so far, oldest first.
    std::vector<std::string> Lines() const;
    bool Contains(spdlog::level::level_enum level, std::string_view message) const;
    void Clear();

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    mutable std::mutex linesMutex;  // readers do not take the base sink's lock
    std::vector<std::string> lines;
};

}  // namespace engine
