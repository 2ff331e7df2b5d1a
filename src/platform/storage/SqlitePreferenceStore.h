#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/BackgroundStoreWriter.h"
#include "platform/storage/PreferenceChanges.h"
#include "platform/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store on this device: one SQLite file "prefs.db" in the data folder with a
// write-ahead journal, so that a crash or a kill at any moment leaves either the old or the new
// texts, never a mix. Every text is held in memory; the saves asked during a frame are handed
// at its end to a background writer that writes them in one transaction, so a frame never
// waits for the disk (nor for another process holding the file). A file the game creates is
// readable by its owner only; an existing file keeps its mode, and a symbolic link in the
// store's place is refused (the folder itself may be reached through links). A damaged file is
// moved aside and a new store started. The journal is kept small and is emptied into the store
// file when a write fails for want of room, so a nearly full disk costs a save, not the session.
// What still cannot be written when the store closes (another program holding the file) is kept
// in a side file "prefs.db.unsaved" that the next opening merges.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.db";
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{2000};
    static constexpr std::chrono::milliseconds DefaultRetryDelay{1000};
    // How long closing keeps trying to write before the changes go to the side file.
    static constexpr std::chrono::milliseconds DefaultClosingPatience{10000};
    static constexpr const char* UnsavedSuffix = ".unsaved";

    // Opens (creating when absent) the store in `dataFolder`. A file that is not a store or is
    // damaged is renamed to "prefs.db.damaged-<date>-<time>" with a warning, and a new store
    // starts. Throws PreferenceStoreError naming the file and the reason when it cannot be
    // created, opened, written or read for any other reason. `busyTimeout` is how long a write
    // waits for another process holding the file; a failed write is tried again after
    // `retryDelay`; closing keeps trying for `closingPatience`.
    explicit SqlitePreferenceStore(
        const std::filesystem::path& dataFolder,
        std::chrono::milliseconds busyTimeout = DefaultBusyTimeout,
        std::chrono::milliseconds retryDelay = DefaultRetryDelay,
        std::chrono::milliseconds closingPatience = DefaultClosingPatience);
    // Flushes what is pending, trying again for the closing patience; what still fails is kept
    // in the side file and logged.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    void EndFrame() override;
    void Flush() override;

    const std::filesystem::path& FilePath() const { return filePath; }
    // Where a damaged store file was moved when this store opened, for a notice to the player.
    const std::optional<std::filesystem::path>& DamagedFileMovedTo() const {
        return damagedFileMovedTo;
    }
    // Transactions written so far (each may carry the saves of several frames).
    std::uint64_t WriteCount() const { return writer->WriteCount(); }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Open();
    void SetAsideJournalWithoutStore();
    void OpenFileWithoutFollowing() const;
    void MergeUnsavedSideFile();
    void KeepInSideFile(const PreferenceChanges& changes) const;
    // Copies the journal into the store file and empties it; false when that failed too.
    bool EmptyJournal();
    void MoveDamagedFileAside(const std::string& reason);
    void Close();
    void Execute(const char* sql, const char* what);
    Statement Prepare(const char* sql, const char* what);
    void ReadAllValues();
    // On the writer thread: one transaction with every change.
    void WriteChanges(const PreferenceChanges& changes);
    void WriteTransaction(const PreferenceChanges& changes);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path filePath;
    std::chrono::milliseconds busyTimeout;
    std::chrono::milliseconds closingPatience;
    std::optional<std::filesystem::path> damagedFileMovedTo;
    // The connection and its statements are used by the main thread while opening, then only
    // by the writer thread.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    int failedWriteCode = 0;  // of the last failed transaction
    // The side file's changes are merged but not yet written; it goes once they are.
    std::atomic<bool> sideFileWaiting = false;
    Statement upsertStatement;
    Statement deleteStatement;
    // Main thread only: every text, and the changes not yet handed to the writer.
    std::map<std::string, std::string> values;
    PreferenceChanges pending;
    bool saveAsked = false;
    std::unique_ptr<BackgroundStoreWriter> writer;  // last: stopped before the connection closes
};

}  // namespace platform
