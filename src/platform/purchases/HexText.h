#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Bytes as lowercase hexadecimal text, two digits a byte: how digests, signatures and recorded
// network replies are written into texts.
std::string HexText(std::span<const std::uint8_t> bytes);

}  // namespace platform
