#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/storage/PreferenceStoreError.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace platform {
namespace {

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "prefs" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // What another process would read from the file right now.
    std::optional<std::string> ReadFromFile(const std::string& key) {
        SqlitePreferenceStore other(folder);
        return other.GetString(key);
    }

    std::string ExpectOpenFails(const std::filesystem::path& dataFolder) {
        try {
            SqlitePreferenceStore store(dataFolder);
        } catch (const PreferenceStoreError& error) {
            return error.what();
        }
        ADD_FAILURE() << "opening " << dataFolder << " should fail";
        return {};
    }

    std::filesystem::path folder;
};

TEST_F(SqlitePreferenceStoreTest, ChangesAreVisibleAtOnceAndOnDiskAfterSave) {
    SqlitePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("GameStates"));
    EXPECT_EQ(store.GetString("GameStates"), std::nullopt);

    store.SetString("GameStates", "{\"_rated\":true}");
    store.SetString("Tutorial", "");
    EXPECT_TRUE(store.HasKey("GameStates"));
    EXPECT_EQ(store.GetString("GameStates"), "{\"_rated\":true}");
    EXPECT_EQ(ReadFromFile("GameStates"), std::nullopt) << "nothing is written before Save";

    store.Save();
    EXPECT_EQ(ReadFromFile("GameStates"), "{\"_rated\":true}");
    EXPECT_EQ(ReadFromFile("Tutorial"), "") << "an empty text is a present key";

    store.DeleteKey("GameStates");
    EXPECT_FALSE(store.HasKey("GameStates"));
    store.Save();
    EXPECT_EQ(ReadFromFile("GameStates"), std::nullopt);
    EXPECT_EQ(ReadFromFile("Tutorial"), "");
}

TEST_F(SqlitePreferenceStoreTest, KeepsTextsExactlyIncludingNulAndUnicode) {
    const std::string text =
        std::string("caf\xc3\xa9 \xf0\x9f\xa5\x9a", 10) + std::string(1, '\0') + "end";
    {
        SqlitePreferenceStore store(folder);
        store.SetString("k", text);
        store.SetString("k", text + "!");  // the last write wins
        store.Save();
    }
    SqlitePreferenceStore reopened(folder);
    EXPECT_EQ(reopened.GetString("k"), text + "!");
}

TEST_F(SqlitePreferenceStoreTest, ClosingSavesWhatIsPending) {
    {
        SqlitePreferenceStore store(folder);
        store.SetString("SettingsStates", "{}");
    }
    EXPECT_EQ(ReadFromFile("SettingsStates"), "{}");
}

TEST_F(SqlitePreferenceStoreTest, AFailedSaveSaysWhyAndKeepsTheChangesForTheNextSave) {
    SqlitePreferenceStore store(folder);
    store.SetString("GameStates", "old");
    store.Save();

    // Another process holds the file locked for longer than a save waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetString("GameStates", "new");
    try {
        store.Save();
        ADD_FAILURE() << "a save into a locked file cannot succeed";
    } catch (const PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find("prefs.db"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("locked"), std::string::npos) << error.what();
    }
    EXPECT_EQ(store.GetString("GameStates"), "new");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.Save();
    EXPECT_EQ(ReadFromFile("GameStates"), "new");
}

TEST_F(SqlitePreferenceStoreTest, FileIsOwnerOnlyAndUsesAWriteAheadJournal) {
    const auto file = folder / SqlitePreferenceStore::FileName;
    // A store file left readable by everybody is made private on open.
    {
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        sqlite3_close(raw);
    }
    ::chmod(file.c_str(), 0644);

    SqlitePreferenceStore store(folder);
    store.SetString("a", "b");
    store.Save();
    for (const auto& path : {file, std::filesystem::path(file.string() + "-wal")}) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const auto perms = std::filesystem::status(path).permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << path;
    }

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableFileIsReportedWithPathAndReason) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const std::filesystem::path&)>
            make;  // gives the data folder
        const char* reason;
    };
    const Case cases[] = {
        {"not a store",
         [](const std::filesystem::path& base) {
             std::ofstream(base / SqlitePreferenceStore::FileName)
                 << "{\"GameStates\": 1} not sqlite at all";
             return base;
         },
         "not a database"},
        {"damaged pages",
         [](const std::filesystem::path& base) {
             const auto file = base / SqlitePreferenceStore::FileName;
             {
                 SqlitePreferenceStore store(base);
                 for (int i = 0; i < 200; ++i)
                     store.SetString("key" + std::to_string(i), std::string(500, 'x'));
             }
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(4096 * 3 + 100);
             for (int i = 0; i < 3000; ++i) bytes.put(static_cast<char>(0xA5));
             return base;
         },
         "damaged"},
        {"store file is a folder",
         [](const std::filesystem::path& base) {
             std::filesystem::create_directories(base / SqlitePreferenceStore::FileName);
             return base;
         },
         "Is a directory"},
        {"data folder is a file",
         [](const std::filesystem::path& base) {
             std::ofstream(base / "plain-file") << "x";
             return base / "plain-file";
         },
         "Not a directory"},
    };
    for (const Case& c : cases) {
        const auto base = folder / c.name;
        std::filesystem::create_directories(base);
        const auto dataFolder = c.make(base);
        const std::string message = ExpectOpenFails(dataFolder);
        EXPECT_NE(message.find((dataFolder / SqlitePreferenceStore::FileName).string()),
                  std::string::npos)
            << c.name << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
}

}  // namespace
}  // namespace platform
