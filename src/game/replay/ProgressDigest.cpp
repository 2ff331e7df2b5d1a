#include "game/replay/ProgressDigest.h"

#include <fmt/format.h>

#include "game/states/SavedRootKeys.h"
#include "platform/purchases/HexText.h"
#include "platform/purchases/Sha256.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

std::string ProgressDigest(const platform::PreferenceStore& store) {
    platform::Sha256 hash;
    for (const char* key : SavedRootKeys) {
        const std::optional<std::string> value = store.GetString(key);
        hash.Update(key);
        // A length prefix keeps every key and text apart, whatever bytes they hold.
        hash.Update(value ? fmt::format("={}:", value->size()) : std::string("-"));
        if (value) hash.Update(*value);
    }
    return platform::HexText(hash.Finish());
}

}  // namespace game
