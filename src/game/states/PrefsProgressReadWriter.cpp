/*
 * Turns tutorial progress into JSON text and back through PrefsTutorialProgress, and hands the
 * result of a load to a callback before LoadProgress returns. Each change to the store is followed
 * by Flush, which logs a PreferenceStoreError instead of passing it on.
 */
#include "game/states/PrefsProgressReadWriter.h"

#include <spdlog/spdlog.h>

#include "game/states/JsonDocument.h"
#include "game/states/JsonNode.h"
#include "game/states/JsonWriter.h"
#include "game/states/PrefsTutorialProgress.h"
#include "game/states/UnreadableStates.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game {

void PrefsProgressReadWriter::SaveProgress(const TutorialProgress& progress) {
    PrefsTutorialProgress saved(progress);
    std::string text;
    JsonWriter writer(text);
    saved.Write(writer);
    store.SetString(Key, text);
    Flush();
}

void PrefsProgressReadWriter::LoadProgress(const LoadedCallback& loaded) {
    const auto text = store.GetString(Key);
    if (!text) {
        loaded(std::nullopt);
        return;
    }
    // Stays empty when parsing or reading throws, so the callback gets the same answer as for a
    // missing key.
    std::optional<TutorialProgress> progress;
    try {
        const JsonDocument document = JsonDocument::Parse(*text);
        PrefsTutorialProgress saved;
        saved.Read(document.Root());
        progress = saved.ToProgress();
    } catch (const std::exception& error) {
        UnreadableStates::Keep(store, Key, *text, error.what());
        Flush();
    }
    // Called outside the try, so an exception from the callback is not taken for an unreadable
    // text.
    loaded(std::move(progress));
}

void PrefsProgressReadWriter::ClearProgress() {
    store.DeleteKey(Key);
    Flush();
}

void PrefsProgressReadWriter::Flush() {
    try {
        store.Save();
    } catch (const platform::PreferenceStoreError& error) {
        spdlog::error("Could not save \"{}\": {}", Key, error.what());
    }
}

}  // namespace game
