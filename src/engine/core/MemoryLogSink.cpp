/*
 * Keeps log messages as text lines in memory. spdlog passes messages to sink_it_, which stores
 * them under linesMutex, and the readers take the same mutex. FormatLine builds both the stored
 * lines and the one Contains searches for, so the two match.
 */
#include "engine/core/MemoryLogSink.h"

#include <algorithm>

namespace engine {

std::string MemoryLogSink::FormatLine(spdlog::level::level_enum level, std::string_view message) {
    const spdlog::string_view_t levelName = spdlog::level::to_string_view(level);
    std::string line(levelName.data(), levelName.size());
    line += ": ";
    line += message;
    return line;
}

std::vector<std::string> MemoryLogSink::Lines() const {
    const std::lock_guard<std::mutex> lock(linesMutex);
    return lines;
}

// Compares whole lines, so part of a message is not found.
bool MemoryLogSink::Contains(spdlog::level::level_enum level, std::string_view message) const {
    const std::string wanted = FormatLine(level, message);
    const std::lock_guard<std::mutex> lock(linesMutex);
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

void MemoryLogSink::Clear() {
    const std::lock_guard<std::mutex> lock(linesMutex);
    lines.clear();
}

void MemoryLogSink::sink_it_(const spdlog::details::log_msg& message) {
    // The payload only borrows the logger's buffer, so its text is copied into a string before it
    // is kept.
    std::string line =
        FormatLine(message.level, std::string_view(message.payload.data(), message.payload.size()));
    const std::lock_guard<std::mutex> lock(linesMutex);
    lines.push_back(std::move(line));
}

}  // namespace engine
