// Reads the input as the authored data asset (Database.json): every input either builds a
// database or is refused with the load error; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/data/DatabaseContainer.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/DatabaseLoadError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const game::DatabaseContainer container =
            game::DatabaseContainer::FromText(fuzz_support::Text(data, size), "Database.json");
        game::DatabaseFactory::Construct(container);
    } catch (const game::DatabaseLoadError&) {
    }
    return 0;
}
