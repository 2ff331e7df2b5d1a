#include "platform/purchases/InstallReceiptKey.h"

#include <random>

#include "platform/storage/PreferenceStore.h"

namespace platform {

namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t MinimumKeyLength = 2 * KeyBytes;

std::string RandomKey() {
    std::random_device random;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string key;
    key.reserve(2 * KeyBytes);
    for (std::size_t index = 0; index < KeyBytes; ++index) {
        const unsigned byte = random() & 0xFFu;
        key += Hex[byte >> 4];
        key += Hex[byte & 0x0Fu];
    }
    return key;
}

}  // namespace

std::string InstallReceiptKey::Obtain(PreferenceStore& store,
                                      const std::optional<std::string>& fromEnvironment) {
    if (fromEnvironment && !fromEnvironment->empty()) return *fromEnvironment;
    // A kept key too short to be one of ours (emptied or cut by hand) is replaced: the receipts
    // it signed are refused either way.
    if (const auto kept = store.GetString(StoreKey); kept && kept->size() >= MinimumKeyLength)
        return *kept;
    std::string key = RandomKey();
    store.SetString(StoreKey, key);
    store.Save();
    return key;
}

}  // namespace platform
