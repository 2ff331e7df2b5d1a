/*
 * Answers reads from a map in memory and passes changes to the page's script, which does the
 * actual storing. Construction fills the map from the page's texts or, when there are none, from
 * an older SQLite file by way of SetString and Flush. Each change goes into both the map and a
 * pending set. EndFrame after a Save, or Flush at once, stages that set with the page, and
 * EndFrame also polls for write failures.
 */
#include "platform/web/BrowserPreferenceStore.h"

#include <emscripten.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// clang-format off
EM_JS(int, SavedTextCount, (), { return Module.hatchverseSaves.values.size; });

// The key or the text of one saved entry, in the page's order; the caller frees it.
EM_JS(char*, SavedEntryPart, (int index, int part), {
    const entry = [...Module.hatchverseSaves.values][index];
    return stringToNewUTF8(entry[part]);
});

EM_JS(void, ForgetSavedTexts, (), { Module.hatchverseSaves.values.clear(); });

// A null value stages a removal; an empty text is still a pointer, so it is stored as a text.
EM_JS(void, StageText, (const char* key, const char* value), {
    Module.hatchverseSaves.stage(UTF8ToString(key), value ? UTF8ToString(value) : null);
});

EM_JS(void, WriteSavesNow, (), { Module.hatchverseSaves.flush(); });

// Why the last write failed, or nothing; the caller frees it.
EM_JS(char*, TakeSaveFailure, (), {
    const failure = Module.hatchverseSaves.takeFailure();
    return failure ? stringToNewUTF8(failure) : 0;
});

EM_JS(void, ForgetEarlierSaves, (), { Module.hatchverseSaves.forgetEarlierSaves(); });
// clang-format on

std::string TakeText(char* text) {
    // Copies before freeing, because the page's script allocated the buffer on the C heap. Null
    // becomes an empty string, which EndFrame reads as no failure.
    std::string taken = text != nullptr ? text : "";
    std::free(text);
    return taken;
}

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};

}  // namespace

BrowserPreferenceStore::BrowserPreferenceStore(const std::filesystem::path& earlierSavesFolder) {
    const int count = SavedTextCount();
    for (int index = 0; index < count; ++index) {
        std::string key = TakeText(SavedEntryPart(index, 0));
        values.insert_or_assign(std::move(key), TakeText(SavedEntryPart(index, 1)));
    }
    // The texts now live in `values`, so the page's copy can go; clearing it earlier would leave
    // SavedEntryPart nothing to index.
    ForgetSavedTexts();
    const std::filesystem::path earlier = earlierSavesFolder / "prefs.db";
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as having no file instead of
    // throwing.
    if (values.empty() && std::filesystem::exists(earlier, error)) TakeOverEarlierSaves(earlier);
}

void BrowserPreferenceStore::TakeOverEarlierSaves(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite may hand back a connection even when opening fails, so it is owned before the status
    // is checked.
    std::unique_ptr<sqlite3, DatabaseCloser> database(opened);
    sqlite3_stmt* statement = nullptr;
    if (status != SQLITE_OK || sqlite3_prepare_v2(opened, "SELECT key, value FROM prefs", -1,
                                                  &statement, nullptr) != SQLITE_OK) {
        spdlog::warn("The saves of an earlier version ({}) cannot be read: {}; a new game starts",
                     file.string(), sqlite3_errmsg(opened));
        return;
    }
    int taken = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        if (key == nullptr || value == nullptr) continue;
        SetString(key, value);
        ++taken;
    }
    // Must come before the connection closes: sqlite3_close refuses while a statement is still
    // open.
    sqlite3_finalize(statement);
    spdlog::info("Took over {} saved texts of an earlier version", taken);
    // The texts are handed to the page before it is told to forget the old file.
    Flush();
    ForgetEarlierSaves();
}

bool BrowserPreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

std::optional<std::string> BrowserPreferenceStore::GetString(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void BrowserPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    pending[key] = value;
}

void BrowserPreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // The empty entry carries the removal to the page. Setting and then deleting a key in one
    // frame leaves one entry, the removal.
    pending[key] = std::nullopt;
}

void BrowserPreferenceStore::Save() { saveAsked = true; }

void BrowserPreferenceStore::HandOver() {
    saveAsked = false;
    // The exchange empties `pending`, so a change is staged once.
    for (const auto& [key, value] : std::exchange(pending, {})) {
        StageText(key.c_str(), value ? value->c_str() : nullptr);
    }
}

void BrowserPreferenceStore::EndFrame() {
    if (saveAsked) HandOver();
    // Asked every frame, even without a save, because the page writes later than the hand-over.
    const std::string failure = TakeText(TakeSaveFailure());
    if (failure.empty()) return;
    spdlog::error("Could not save: {}", failure);
    SaveFailed.Raise(failure);
}

// Hands over pending changes even when no Save was asked.
void BrowserPreferenceStore::Flush() {
    HandOver();
    WriteSavesNow();
}

}  // namespace platform
