// Reads the input as a reply of the web time service.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/time/WorldTimeApiReply.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::WorldTimeApiReply::ReadUtcDateTime(fuzz_support::Text(data, size));
    return 0;
}
