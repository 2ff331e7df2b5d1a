#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "engine/core/ScopedLogCapture.h"
#include "platform/storage/PreferenceStoreError.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace platform {
namespace {

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test, named after it and emptied first, so neither another test nor an
        // earlier run can supply a key.
        folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "prefs" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // What another process would read from the file right now.
    std::optional<std::string> ReadFromFile(const std::string& key) {
        // A separate store loads from the file and so cannot see changes that the store under test
        // still holds only in memory.
        SqlitePreferenceStore other(folder);
        return other.GetString(key);
    }

    // Gives the message of the error, for the caller to search. If the store opens after all, the
    // test is marked as failed and the text is empty; another type of exception passes through and
    // fails the test too.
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

TEST_F(SqlitePreferenceStoreTest, ChangesAreVisibleAtOnceAndOnDiskAfterFlush) {
    SqlitePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("GameStates"));
    EXPECT_EQ(store.GetString("GameStates"), std::nullopt);

    store.SetString("GameStates", "{\"_rated\":true}");
    store.SetString("Tutorial", "");
    EXPECT_TRUE(store.HasKey("GameStates"));
    EXPECT_EQ(store.GetString("GameStates"), "{\"_rated\":true}");
    EXPECT_EQ(ReadFromFile("GameStates"), std::nullopt) << "nothing is written before a save";

    store.Flush();
    EXPECT_EQ(ReadFromFile("GameStates"), "{\"_rated\":true}");
    EXPECT_EQ(ReadFromFile("Tutorial"), "") << "an empty text is a present key";

    store.DeleteKey("GameStates");
    EXPECT_FALSE(store.HasKey("GameStates"));
    store.Flush();
    EXPECT_EQ(ReadFromFile("GameStates"), std::nullopt);
    EXPECT_EQ(ReadFromFile("Tutorial"), "");
}

TEST_F(SqlitePreferenceStoreTest, KeepsTextsExactlyIncludingNulAndUnicode) {
    // The length is given in bytes: 3 letters, 2 for the accented one, a space and 4 for the emoji
    // make 10. With the NUL and "end" the text has 14 bytes, and code that treated it as a C
    // string would stop after 10.
    const std::string text =
        std::string("caf\xc3\xa9 \xf0\x9f\xa5\x9a", 10) + std::string(1, '\0') + "end";
    {
        SqlitePreferenceStore store(folder);
        store.SetString("k", text);
        store.SetString("k", text + "!");  // the last write wins
        store.Flush();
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

TEST_F(SqlitePreferenceStoreTest, TheSavesAskedInAFrameAreWrittenOnceAtItsEnd) {
    SqlitePreferenceStore store(folder);
    // No EndFrame follows these saves, so they have only been asked for when Flush comes; the
    // flush then covers them and the later Tutorial text together.
    for (int save = 1; save <= 10; ++save) {
        store.SetString("GameStates", "save " + std::to_string(save));
        store.Save();
    }
    store.SetString("Tutorial", "set after the last save");
    store.Flush();  // writes everything set so far and waits for it
    EXPECT_EQ(store.WriteCount(), 1u) << "flushing writes what was set, once";
    EXPECT_EQ(ReadFromFile("GameStates"), "save 10");

    for (int save = 1; save <= 10; ++save) {
        store.SetString("GameStates", "frame two, save " + std::to_string(save));
        store.Save();
    }
    EXPECT_EQ(ReadFromFile("GameStates"), "save 10") << "nothing is written inside the frame";
    store.EndFrame();
    // EndFrame only hands the set over. Waiting here keeps the count and the file from being read
    // before the background write is done.
    store.Flush();
    EXPECT_EQ(store.WriteCount(), 2u) << "ten saves in one frame are one write";
    EXPECT_EQ(ReadFromFile("GameStates"), "frame two, save 10");

    // Without a Save the text stays pending in memory and the count stays at 2.
    store.SetString("Tutorial", "not asked");
    store.EndFrame();
    EXPECT_EQ(store.WriteCount(), 2u) << "a frame without a save asked writes nothing";
}

// Another process holds the file locked for longer than a write waits (a short wait here).
class LockedStoreTest : public SqlitePreferenceStoreTest {
protected:
    void Lock() {
        ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &other),
                  SQLITE_OK);
        // The exclusive transaction keeps the store's connection from writing until it is ended.
        // The file must already be there with its table, so the test flushes once before locking.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Cleared so that TearDown does not close the connection a second time.
        other = nullptr;
    }
    void TearDown() override {
        // Only needed when a failed assertion left the test before its own Unlock.
        if (other != nullptr) Unlock();
    }

    // Ends frames (a millisecond apart) until the condition holds or five seconds passed.
    template <typename Condition>
    bool EndFramesUntil(SqlitePreferenceStore& store, Condition condition) {
        for (int frame = 0; frame < 5000; ++frame) {
            // The frame ends before the condition is checked, because EndFrame is the only store
            // call in this loop and so the one that can deliver a failure on this thread.
            store.EndFrame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    sqlite3* other = nullptr;
};

TEST_F(LockedStoreTest, AFailedWriteIsReportedOnTheMainThreadAndRetriedWithTheNewestTexts) {
    // Both times are short, so several failed attempts fit well within the five seconds
    // EndFramesUntil allows.
    SqlitePreferenceStore store(folder, std::chrono::milliseconds(50),
                                std::chrono::milliseconds(20));
    std::vector<std::string> reported;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool reportedOnMainThread = true;
    const auto subscription = store.SaveFailed.Subscribe([&](const std::string& reason) {
        reported.push_back(reason);
        // Once false it stays false, so a single report from another thread is enough to fail the
        // test.
        reportedOnMainThread = reportedOnMainThread && std::this_thread::get_id() == mainThread;
    });
    store.SetString("GameStates", "old");
    // Puts "old" on disk before the lock is taken; this is the first of the two writes counted at
    // the end.
    store.Flush();

    Lock();
    engine::ScopedLogCapture log;
    store.SetString("GameStates", "new");
    store.SetString("Tutorial", "kept");
    store.Save();
    store.EndFrame();  // hands over and returns: the frame does not wait for the lock
    ASSERT_TRUE(EndFramesUntil(store, [&] { return !reported.empty(); }));
    EXPECT_TRUE(reportedOnMainThread);
    EXPECT_NE(reported.front().find("prefs.db"), std::string::npos) << reported.front();
    EXPECT_NE(reported.front().find("locked"), std::string::npos) << reported.front();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Could not save: " + reported.front()));
    EXPECT_EQ(store.GetString("GameStates"), "new") << "the changes are kept";

    // A newer text handed over while the old set keeps failing replaces it, never the reverse.
    store.SetString("GameStates", "newest");
    store.Save();
    store.EndFrame();
    // The file is still locked, so the flush's own attempt fails and the error goes to its caller.
    EXPECT_THROW(store.Flush(), PreferenceStoreError) << "a flush says the write failed";
    Unlock();
    // Failed attempts do not count: one write was "old", the second is the merged set with
    // "newest" and "kept".
    ASSERT_TRUE(EndFramesUntil(store, [&] { return store.WriteCount() == 2u; }))
        << "the writer tries again on its own once the file is free";
    store.Flush();
    EXPECT_EQ(ReadFromFile("GameStates"), "newest");
    EXPECT_EQ(ReadFromFile("Tutorial"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, AFileItCreatesIsOwnerOnlyAndUsesAWriteAheadJournal) {
    const auto file = folder / SqlitePreferenceStore::FileName;
    // With no umask, files get exactly the mode their creator asks for, so the owner-only mode
    // must come from the store itself.
    const mode_t umaskBefore = ::umask(0);  // even where new files would be world-writable
    {
        SqlitePreferenceStore store(folder);
        store.SetString("a", "b");
        store.Flush();
        // Checked while the store is open, since SQLite normally deletes the journal file when the
        // last connection closes.
        for (const auto& path : {file, std::filesystem::path(file.string() + "-wal")}) {
            ASSERT_TRUE(std::filesystem::exists(path)) << path;
            EXPECT_EQ(std::filesystem::status(path).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << path;
        }
    }
    ::umask(umaskBefore);

    // The journal mode is recorded in the database file, so a fresh read-only connection still
    // sees it after the store has closed.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone once that is finalized, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

TEST_F(SqlitePreferenceStoreTest, AnExistingFileKeepsItsModeAndASymbolicLinkIsRefused) {
    const auto file = folder / SqlitePreferenceStore::FileName;
    { SqlitePreferenceStore store(folder); }
    ::chmod(file.c_str(), 0664);  // the owner shares it with the group on purpose
    {
        // Opening and writing again must leave the mode alone, 0664 here instead of the 0600 of a
        // new file.
        SqlitePreferenceStore store(folder);
        store.SetString("a", "b");
        store.Flush();
    }
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              static_cast<std::filesystem::perms>(0664));

    // A link in the store's place, to somebody else's file: neither followed nor changed.
    const auto linked = folder / "linked";
    std::filesystem::create_directories(linked);
    const auto target = folder / "target.db";
    std::filesystem::rename(file, target);
    // Clears journal files of the old name, if there are any; remove does not throw for a missing
    // file.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    ::chmod(target.c_str(), 0644);
    std::filesystem::create_symlink(target, linked / SqlitePreferenceStore::FileName);
    const std::string message = ExpectOpenFails(linked);
    EXPECT_NE(message.find((linked / SqlitePreferenceStore::FileName).string()), std::string::npos)
        << message;
    EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
    // 0644 differs from the mode the store gives its own files, so a change made through the link
    // would show here.
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::mask,
              static_cast<std::filesystem::perms>(0644));
    EXPECT_FALSE(std::filesystem::exists(target.string() + "-wal")) << "nothing was written";
}

TEST_F(SqlitePreferenceStoreTest, ADamagedFileIsMovedAsideAndANewStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> damage;
    };
    const Case cases[] = {
        {"not a store",
         [](const std::filesystem::path& file) {
             // Replaces the whole content, so not even the SQLite header is left.
             std::ofstream(file, std::ios::trunc) << "{\"GameStates\": 1} not sqlite at all";
         }},
        {"truncated",
         [](const std::filesystem::path& file) {
             // Cuts in the middle of a page: 40 pages of 4096 bytes are 163840, and half of that
             // plus 1000 is 82920, which is 20 whole pages and 1000 bytes.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 1000);
         }},
        {"damaged pages",
         [](const std::filesystem::path& file) {
             // Opened for reading as well as writing so that the rest of the file is kept.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // Byte 12388 lies in the fourth stretch of 4096 bytes (12288 to 16383), and the 3000
             // bytes end inside it. The header at the start stays intact, so the damage is not
             // visible from the first bytes alone.
             bytes.seekp(4096 * 3 + 100);
             for (int i = 0; i < 3000; ++i) bytes.put(static_cast<char>(0xA5));
         }},
    };
    for (const Case& c : cases) {
        const auto base = folder / c.name;
        const auto file = base / SqlitePreferenceStore::FileName;
        std::filesystem::create_directories(base);
        {
            // 200 texts of 500 characters are 100000 bytes, enough to spread over many pages.
            // Leaving the scope saves them and closes the file before it is damaged.
            SqlitePreferenceStore store(base);
            for (int i = 0; i < 200; ++i)
                store.SetString("key" + std::to_string(i), std::string(500, 'x'));
        }
        c.damage(file);
        // Read before the store is opened again, as the reference for the file that is moved
        // aside.
        std::string damagedBytes;
        {
            std::ifstream in(file, std::ios::binary);
            damagedBytes.assign(std::istreambuf_iterator<char>(in), {});
        }

        engine::ScopedLogCapture log;
        // A pointer, so the store survives the assertion that creates it and can be closed by
        // reset further down.
        std::unique_ptr<SqlitePreferenceStore> store;
        ASSERT_NO_THROW(store = std::make_unique<SqlitePreferenceStore>(base)) << c.name;
        EXPECT_FALSE(store->HasKey("key0")) << c.name << ": a new, empty store";
        ASSERT_TRUE(store->DamagedFileMovedTo().has_value()) << c.name;
        const std::filesystem::path aside = *store->DamagedFileMovedTo();
        EXPECT_EQ(aside.parent_path(), base);
        // The name ends in two groups of eight and six digits; the backslashes keep the dots from
        // matching other characters.
        EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                     std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6})")))
            << aside;
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damagedBytes)
            << c.name << ": the damaged file is kept as it was";
        const auto lines = log.Lines();
        // Other lines may be logged too, so it is enough that one starts as a warning and names
        // the new place of the file.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind("warning: ", 0) == 0 &&
                   line.find("moved to " + aside.string() + " and a new store is started") !=
                       std::string::npos;
        })) << c.name;

        store->SetString("GameStates", "{}");
        // Closing saves the pending text, and the store opened next shows that the replacement
        // file is usable.
        store.reset();
        EXPECT_EQ(SqlitePreferenceStore(base).GetString("GameStates"), "{}") << c.name;
    }
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableFileIsReportedWithPathAndReason) {
    struct Case {
        const char* name;
        // Builds the obstacle inside the case's own folder and returns the path to open, which in
        // the second case is the plain file itself.
        std::function<std::filesystem::path(const std::filesystem::path&)>
            make;  // gives the data folder
        const char* reason;
    };
    const Case cases[] = {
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
        // The message is expected to name the store file, even where its data folder is no folder
        // and the file could not exist.
        EXPECT_NE(message.find((dataFolder / SqlitePreferenceStore::FileName).string()),
                  std::string::npos)
            << c.name << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
}

// Files of this process may not grow past `bytes` while it lives (a disk nearly full, or a
// quota): the write that would pass it fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(SqlitePreferenceStoreTest, WithLittleRoomTheJournalIsEmptiedAndEverySaveGoesThrough) {
    SqlitePreferenceStore store(folder);
    store.SetString("Tutorial", "kept");
    store.Flush();
    {
        // Room for the store and a journal of a few saves, not of a dozen; the process is not
        // killed for trying to write past it.
        const FileSizeLimit limit(400 * 1024);
        for (int save = 0; save < 12; ++save) {
            store.SetString("GameStates", std::string(100 * 1024, static_cast<char>('a' + save)));
            EXPECT_NO_THROW(store.Flush()) << "save " << save;
        }
    }
    const auto journal = folder / (std::string(SqlitePreferenceStore::FileName) + "-wal");
    EXPECT_LE(std::filesystem::file_size(journal), 700u * 1024) << "the journal stays small";
    EXPECT_EQ(ReadFromFile("GameStates"), std::string(100 * 1024, 'a' + 11));
    EXPECT_EQ(ReadFromFile("Tutorial"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, ADataFolderReachedThroughSymbolicLinksOpens) {
    const auto real = folder / "real" / "hatchverse";
    std::filesystem::create_directories(real);
    std::filesystem::create_directory_symlink(real, folder / "folder-link");
    std::filesystem::create_directory_symlink(folder / "real", folder / "parent-link");
    for (const auto& through : {folder / "folder-link", folder / "parent-link" / "hatchverse"}) {
        {
            SqlitePreferenceStore store(through);
            store.SetString("GameStates", through.string());
        }
        EXPECT_EQ(SqlitePreferenceStore(real).GetString("GameStates"), through.string());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing made beside the data folder";
}

TEST_F(SqlitePreferenceStoreTest, AJournalWithoutItsStoreFileIsKeptAsideWithAWarning) {
    const auto journal = folder / (std::string(SqlitePreferenceStore::FileName) + "-wal");
    std::ofstream(journal) << "the journal of a store file somebody deleted";
    engine::ScopedLogCapture log;
    { SqlitePreferenceStore store(folder); }
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.db-wal.orphaned-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside.front());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "the journal of a store file somebody deleted");
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "The journal " + journal.string() +
                                                      " has no store file beside it; it was "
                                                      "moved to " +
                                                      aside.front().string()));
}

TEST_F(LockedStoreTest, ChangesStillLockedOutAtClosingAreKeptAndAddedAtTheNextOpening) {
    const auto sideFile = folder / (std::string(SqlitePreferenceStore::FileName) + ".unsaved");
    {
        SqlitePreferenceStore store(folder, std::chrono::milliseconds(20),
                                    std::chrono::milliseconds(10), std::chrono::milliseconds(200));
        store.SetString("GameStates", "older");
        store.SetString("Tutorial", "to be deleted");
        store.Flush();
        Lock();
        store.SetString("GameStates", std::string("newer\0with a nul", 16));
        store.DeleteKey("Tutorial");
        store.Save();
        store.EndFrame();
    }
    EXPECT_TRUE(std::filesystem::exists(sideFile));
    EXPECT_EQ(std::filesystem::status(sideFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Unlock();
    {
        engine::ScopedLogCapture log;
        SqlitePreferenceStore store(folder);
        EXPECT_EQ(store.GetString("GameStates"), std::string("newer\0with a nul", 16));
        EXPECT_FALSE(store.HasKey("Tutorial"));
        EXPECT_TRUE(log.Contains(spdlog::level::warn,
                                 "2 changes that could not be written when the game last closed "
                                 "were kept in " +
                                     sideFile.string() + "; they are added now"));
    }
    EXPECT_FALSE(std::filesystem::exists(sideFile)) << "written into the store, then removed";
    EXPECT_EQ(ReadFromFile("GameStates"), std::string("newer\0with a nul", 16));
}

}  // namespace
}  // namespace platform
