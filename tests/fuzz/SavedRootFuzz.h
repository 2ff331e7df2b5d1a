#pragma once

#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace fuzz_support {

// Loads the input as the saved text of one root through its provider, as the game does at start
// (an unreadable text is kept aside and the default root is used), then holds the provider to its
// promise: the root it loaded, written and read again, reads without complaint and writes the
// same text, so nothing is lost or changed between two runs of the game.
template <typename Provider, typename Load>
void LoadSavedRoot(const std::string& key, std::string_view text, Load load) {
    platform::InMemoryPreferenceStore store;
    store.SetString(key, std::string(text));
    Provider provider(store);
    load(provider);
    const std::string written = provider.Serialize();

    platform::InMemoryPreferenceStore again;
    again.SetString(key, written);
    Provider reread(again);
    load(reread);
    if (again.HasKey(key + ".unreadable")) Fail("a root the game wrote does not read back");
    if (reread.Serialize() != written) Fail("a root read back writes a different text");
}

}  // namespace fuzz_support
