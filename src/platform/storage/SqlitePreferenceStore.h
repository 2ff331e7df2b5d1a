#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store on this device: one SQLite file "prefs.db" in the data folder, readable
// by its owner only, with a write-ahead journal so that a crash or a kill at any moment leaves
// either the old or the new texts, never a mix. Every text is held in memory as well; Save writes
// the changes since the last save in one transaction and returns once it is on disk.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.db";

    // Opens (creating when absent) the store in `dataFolder`. Throws PreferenceStoreError naming
    // the file and the reason when it cannot be created, written or read, or is damaged.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
    ~SqlitePreferenceStore() override;  // saves what is pending; a failure is logged
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

    const std::filesystem::path& FilePath() const { return filePath; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void CreateOwnerOnlyFile() const;
    void Execute(const char* sql, const char* what);
    Statement Prepare(const char* sql, const char* what);
    void ReadAllValues();
    void WritePending();
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path filePath;
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement upsertStatement;
    Statement deleteStatement;
    std::map<std::string, std::string> values;
    // Keys changed since the last successful save: the new text, or none when deleted.
    std::map<std::string, std::optional<std::string>> pending;
};

}  // namespace platform
