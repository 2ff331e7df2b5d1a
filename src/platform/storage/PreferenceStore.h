#pragma once

#include <optional>
#include <string>

namespace platform {

// The device's key-value store of texts where the game keeps its saved progress. Changes are
// seen at once by the getters; they are on persistent storage once Save returns.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The text under the key, or none when the key is absent.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes every change made since the last save to persistent storage and returns once it is
    // durable. Throws PreferenceStoreError when that fails; the changes stay pending and the
    // next Save tries again.
    virtual void Save() = 0;
};

}  // namespace platform
