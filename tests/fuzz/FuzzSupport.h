#pragma once

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz_support {

// The fuzz input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The game's warnings about bad input are expected by the thousand while fuzzing; with
// HATCHVERSE_FUZZ_LOG set they are shown, to see what the game makes of one input.
inline void SilenceLog() {
    if (std::getenv("HATCHVERSE_FUZZ_LOG") == nullptr) spdlog::set_level(spdlog::level::off);
}

// A broken promise of the code under test: reported as a crash, so the input is kept.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz_support
