/*
 * Computes SHA-256 digests piece by piece and builds HMAC-SHA256 on top of them. Update collects
 * bytes in a 64-byte buffer and passes each full block to Compress, which folds it into the eight
 * state words; Finish pads what is left, compresses it and writes the state out as 32 bytes. Hash
 * and Hmac run that sequence on fresh objects. One object serves one message, because Finish does
 * not restore the starting state.
 */
#include "platform/purchases/Sha256.h"

#include <algorithm>

namespace platform {

namespace {

// Compress uses one constant per round, in this order; a changed or swapped entry would change the
// digests.
constexpr std::array<std::uint32_t, 64> RoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// bits must stay between 1 and 31: at 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

constexpr std::size_t BlockSize = 64;

}  // namespace

Sha256::Digest Sha256::Hash(std::string_view data) {
    Sha256 hash;
    hash.Update(data);
    return hash.Finish();
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    // The key has to fill exactly one block. A shorter one is padded by these zeros, one of 64
    // bytes is used as it is, and one of 65 or more is replaced by its 32-byte digest.
    std::array<std::uint8_t, BlockSize> keyBlock{};
    if (key.size() > BlockSize) {
        const Digest hashedKey = Hash(key);
        std::copy(hashedKey.begin(), hashedKey.end(), keyBlock.begin());
    } else {
        std::copy(key.begin(), key.end(), keyBlock.begin());
    }
    std::array<char, BlockSize> inner{};
    std::array<char, BlockSize> outer{};
    for (std::size_t index = 0; index < BlockSize; ++index) {
        inner[index] = static_cast<char>(keyBlock[index] ^ 0x36);
        outer[index] = static_cast<char>(keyBlock[index] ^ 0x5c);
    }
    Sha256 innerHash;
    innerHash.Update({inner.data(), inner.size()});
    innerHash.Update(message);
    const Digest innerDigest = innerHash.Finish();
    Sha256 outerHash;
    outerHash.Update({outer.data(), outer.size()});
    // The length is passed explicitly because a digest may contain zero bytes, which would cut a C
    // string short.
    outerHash.Update({reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()});
    return outerHash.Finish();
}

void Sha256::Update(std::string_view data) {
    totalBytes += data.size();
    for (const char byte : data) {
        buffer[buffered++] = static_cast<std::uint8_t>(byte);
        // Compressing as soon as the block is full leaves buffered between 0 and 63 after each
        // call, so Finish has room for its marker byte.
        if (buffered == BlockSize) {
            Compress(buffer.data());
            buffered = 0;
        }
    }
}

Sha256::Digest Sha256::Finish() {
    // Taken from the message length alone: the padding below goes straight into the buffer and
    // must not be counted.
    const std::uint64_t totalBits = totalBytes * 8;
    buffer[buffered++] = 0x80;
    // The last 8 bytes of the final block hold the length. With 55 bytes left over, the marker
    // makes 56 and the length still fits; with 56 it makes 57, so this block is closed with zeros
    // and the length goes into another one.
    if (buffered > BlockSize - 8) {
        std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(buffered), buffer.end(), 0);
        Compress(buffer.data());
        buffered = 0;
    }
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(buffered), buffer.end() - 8, 0);
    // Stores the length with its highest byte first: index 0 puts the lowest byte at position 63,
    // index 7 the highest at 56.
    for (int index = 0; index < 8; ++index)
        buffer[BlockSize - 1 - index] = static_cast<std::uint8_t>(totalBits >> (8 * index));
    Compress(buffer.data());
    Digest digest{};
    for (std::size_t word = 0; word < state.size(); ++word) {
        for (int byte = 0; byte < 4; ++byte)
            digest[word * 4 + byte] = static_cast<std::uint8_t>(state[word] >> (24 - 8 * byte));
    }
    return digest;
}

void Sha256::Compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t index = 0; index < 16; ++index) {
        // Building the word by shifts reads the bytes highest first whatever the machine's own
        // byte order is.
        schedule[index] = (std::uint32_t{block[index * 4]} << 24) |
                          (std::uint32_t{block[index * 4 + 1]} << 16) |
                          (std::uint32_t{block[index * 4 + 2]} << 8) | block[index * 4 + 3];
    }
    for (std::size_t index = 16; index < 64; ++index) {
        const std::uint32_t s0 = RotateRight(schedule[index - 15], 7) ^
                                 RotateRight(schedule[index - 15], 18) ^
                                 (schedule[index - 15] >> 3);
        const std::uint32_t s1 = RotateRight(schedule[index - 2], 17) ^
                                 RotateRight(schedule[index - 2], 19) ^ (schedule[index - 2] >> 10);
        // Sums here and in the rounds are meant to wrap at 32 bits, which unsigned arithmetic
        // guarantees.
        schedule[index] = schedule[index - 16] + s0 + schedule[index - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (std::size_t index = 0; index < 64; ++index) {
        const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t temp1 = h + s1 + choice + RoundConstants[index] + schedule[index];
        const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t temp2 = s0 + majority;
        // The moves run from h back to a so that each variable is read before it is overwritten; e
        // needs the old d, and d the old c.
        h = g;
        g = f;
        f = e;
        e = d + temp1;
        d = c;
        c = b;
        b = a;
        a = temp1 + temp2;
    }
    // Adding to the old state, instead of replacing it, chains this block to the ones before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

}  // namespace platform
