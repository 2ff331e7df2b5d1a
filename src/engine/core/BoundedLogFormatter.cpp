/*
 * Passes messages up to the limit straight to spdlog's pattern formatter and longer ones as a
 * shortened copy.
 */
#include "engine/core/BoundedLogFormatter.h"

namespace engine {

// The member takes its copy before the parameter is moved from; clone needs that text to build an
// equal formatter.
BoundedLogFormatter::BoundedLogFormatter(std::string pattern)
    : pattern(pattern), inner(std::make_unique<spdlog::pattern_formatter>(std::move(pattern))) {}

void BoundedLogFormatter::format(const spdlog::details::log_msg& message,
                                 spdlog::memory_buf_t& dest) {
    if (message.payload.size() <= MaxMessageBytes) return inner->format(message, dest);
    // Cut where a character starts, never inside one, and say how much was left out.
    std::size_t cut = MaxMessageBytes;
    while (cut > 0 && (static_cast<unsigned char>(message.payload[cut]) & 0xC0) == 0x80) --cut;
    std::string shortened(message.payload.data(), cut);
    shortened += " ... (" + std::to_string(message.payload.size() - cut) + " more bytes)";
    spdlog::details::log_msg copy = message;
    // The payload is only a view, so `shortened` must outlive the call below.
    copy.payload = shortened;
    inner->format(copy, dest);
}

std::unique_ptr<spdlog::formatter> BoundedLogFormatter::clone() const {
    return std::make_unique<BoundedLogFormatter>(pattern);
}

}  // namespace engine
