#pragma once

#include <spdlog/formatter.h>
#include <spdlog/pattern_formatter.h>

#include <memory>
#include <string>

namespace engine {

// Writes log lines in a pattern, each message cut to a length a reader can still take in: an
// id or text from outside (a saved value, a command-line argument) may be megabytes long.
class BoundedLogFormatter final : public spdlog::formatter {
public:
    static constexpr std::size_t MaxMessageBytes = 4096;

    explicit BoundedLogFormatter(std::string pattern);

    void format(const spdlog::details::log_msg& message, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

private:
    std::string pattern;
    std::unique_ptr<spdlog::pattern_formatter> inner;
};

}  // namespace engine
