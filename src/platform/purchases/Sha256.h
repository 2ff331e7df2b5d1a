#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// SHA-256 and HMAC-SHA256 in portable C++, so receipts are signed the same way on every build of
// the game (the browser build has no system crypto library).
class Sha256 final {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Hash(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);

    void Update(std::string_view data);
    Digest Finish();

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> buffer{};
    std::size_t buffered = 0;
    std::uint64_t totalBytes = 0;
};

}  // namespace platform
