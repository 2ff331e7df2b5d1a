#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/states/JsonDocument.h"
#include "game/states/JsonNode.h"
#include "game/states/JsonWriter.h"
#include "game/states/UnreadableStates.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game {

// Keeps one saved root in the preference store as one JSON text under its key: loads it once
// at start (a missing or unreadable text becomes the default root, saved at once), writes the
// whole root back on Save, and deletes it on a progress reset. An unreadable text is not lost:
// before the default replaces it, it is kept under the key plus ".unreadable".
template <typename T>
class PrefsStatesProviderBase {
public:
    virtual ~PrefsStatesProviderBase() = default;
    PrefsStatesProviderBase(const PrefsStatesProviderBase&) = delete;
    PrefsStatesProviderBase& operator=(const PrefsStatesProviderBase&) = delete;

    // The loaded root; the same object for the whole run. Asking before loading is a program error.
    T& LoadedStates() const {
        if (!_states)
            throw std::logic_error("The saved root \"" + StatesPrefsKey() +
                                   "\" is asked before loading");
        return *_states;
    }

    // The whole root as its saved JSON text (running every before-save step).
    const std::string& Serialize() {
        text.clear();
        JsonWriter writer(text);
        LoadedStates().Write(writer);
        return text;
    }

    // The saved text could not be read at loading: the game goes on on a default root (the text
    // is kept aside), and the player is told.
    bool ReplacedUnreadable() const { return replacedUnreadable; }

    // Reads a saved text into a new root; throws on any text that is not a readable root.
    std::unique_ptr<T> Deserialize(const std::string& savedText) const {
        auto root = Read(savedText);
        CheckLoaded(*root);
        return root;
    }

protected:
    explicit PrefsStatesProviderBase(platform::PreferenceStore& store) : store(store) {}

    virtual std::string StatesPrefsKey() const = 0;
    virtual std::unique_ptr<T> CreateDefaultStates() = 0;
    // A root that reads but cannot be played throws here, so it is treated as unreadable.
    virtual void CheckLoaded(const T&) const {}
    // Removes from a read root what the game's data no longer has; describes each removal.
    virtual std::vector<std::string> LeaveOutUnknown(T&) const { return {}; }

    void LoadInternal() {
        const std::string key = StatesPrefsKey();
        if (const auto saved = store.GetString(key)) {
            try {
                auto root = Read(*saved);
                const std::vector<std::string> leftOut = LeaveOutUnknown(*root);
                CheckLoaded(*root);
                _states = std::move(root);
                if (!leftOut.empty()) {
                    UnreadableStates::KeepLeftOut(store, key, *saved, leftOut);
                    SaveStates();
                }
                return;
            } catch (const std::exception& error) {
                UnreadableStates::Keep(store, key, *saved, error.what());
                replacedUnreadable = true;
            }
        }
        _states = CreateDefaultStates();
        SaveStates();
    }

    // Writes the whole root and makes it durable. A store that cannot write is logged; the root
    // stays in memory and the next save writes it again.
    void SaveStates() {
        store.SetString(StatesPrefsKey(), Serialize());
        Flush();
    }

    // Deletes the saved text; the root in memory stays as it is (the game restarts right after).
    void ResetInternal() {
        store.DeleteKey(StatesPrefsKey());
        Flush();
    }

    bool IsLoaded() const { return _states != nullptr; }

private:
    static std::unique_ptr<T> Read(const std::string& savedText) {
        const JsonDocument document = JsonDocument::Parse(savedText);
        auto root = std::make_unique<T>();
        root->Read(document.Root());
        return root;
    }

    void Flush() {
        try {
            store.Save();
        } catch (const platform::PreferenceStoreError& error) {
            spdlog::error("Could not save \"{}\": {}", StatesPrefsKey(), error.what());
        }
    }

    platform::PreferenceStore& store;
    std::unique_ptr<T> _states;
    std::string text;  // the last saved text; its capacity is reused by every save
    bool replacedUnreadable = false;
};

}  // namespace game
