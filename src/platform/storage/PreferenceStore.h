#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace platform {

// The device's key-value store of texts where the game keeps its saved progress. Changes are
// seen at once by the getters. Save asks for them to be made durable: a store may write at
// once or, at the end of the frame (EndFrame), hand them to a background writer; Flush writes
// everything and waits.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The text under the key, or none when the key is absent.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Asks for every change made so far to be written to persistent storage. Many asks in one
    // frame cost one write. A store that writes at once throws PreferenceStoreError when that
    // fails; one that writes in the background reports the failure through SaveFailed at a
    // later EndFrame. Either way the changes are kept and written again.
    virtual void Save() = 0;
    // Called once at the end of every frame on the main thread: hands over what Save asked
    // for and reports failed writes.
    virtual void EndFrame() = 0;
    // Writes every change made so far and returns once it is durable (pausing, quitting, a
    // progress reset). Throws PreferenceStoreError when that fails; the changes are kept.
    virtual void Flush() = 0;

    // A write failed (raised on the main thread, from EndFrame); the text says which file and
    // why. The changes are kept and retried; the game may show the player a short notice.
    engine::Event<const std::string&> SaveFailed;
};

}  // namespace platform
