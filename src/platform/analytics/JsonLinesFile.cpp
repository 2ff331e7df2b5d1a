/*
 * Append opens the stream on first use and keeps it open; when opening fails the line is dropped
 * with a warning, and the next call tries again.
 */
#include "platform/analytics/JsonLinesFile.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "platform/clock/Iso8601.h"

namespace platform {

void JsonLinesFile::Append(nlohmann::json line) {
    if (!output.is_open()) {
        std::error_code error;
        // An error here is not examined, since the open below then fails and reports it.
        std::filesystem::create_directories(path.parent_path(), error);
        output.open(path, std::ios::app | std::ios::binary);
        if (!output) {
            spdlog::warn("Cannot write the analytics file {}", path.string());
            return;
        }
    }
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    line["time"] = FormatIso8601(ZonedTime{now, std::chrono::minutes(0)});
    output << line.dump() << '\n';
    output.flush();
}

}  // namespace platform
