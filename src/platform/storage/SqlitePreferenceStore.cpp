/*
 * Keeps a key-value store of texts in an SQLite file, with a copy of its rows in memory. The
 * getters answer from that copy; a change goes into it and into a pending set, which EndFrame
 * (after a Save) or Flush hands to the background writer. The writer thread puts that set into the
 * file in one transaction. The maps belong to the calling thread, while the connection and its
 * statements pass to the writer thread once the constructor starts it, until the destructor stops
 * it. What cannot be written at closing goes to a side file that the next start merges.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/storage/PreferenceStoreError.h"

namespace platform {

namespace {

constexpr mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;
// SQLite names a store's write-ahead journal and its shared-memory index by adding these to the
// store's file name, so both have to move whenever the store file does.
constexpr const char* JournalSuffixes[] = {"-wal", "-shm"};
// The journal is copied into the store file once it holds this many pages (of 4 KiB), and cut
// back to this many bytes afterwards: a small journal needs little free room.
constexpr int CheckpointPages = 128;
// 524288 bytes, the same as the 128 pages of 4 KiB above, not counting the journal's own headers.
constexpr int JournalSizeLimit = 512 * 1024;
// ParseSideFile demands this text byte for byte, newline included; a side file that starts
// otherwise is set aside as unreadable.
constexpr const char* SideFileHeader = "hatchverse unsaved 1\n";

// The folder with its symbolic links resolved: SQLite refuses a path through a link, and only a
// link in the store file's own place is to be refused.
std::filesystem::path ResolvedFolder(const std::filesystem::path& folder) {
    // weakly_canonical accepts a path whose last parts do not exist yet. On an error the folder is
    // used as given, and opening the store then reports what is wrong with it.
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    return error ? folder : resolved;
}

// The store file is not a database or its pages are damaged: it can be moved aside and a new
// store started, unlike a file that cannot be opened at all.
class DamagedStoreError final : public PreferenceStoreError {
public:
    using PreferenceStoreError::PreferenceStoreError;
};

// Gives eight digits, a hyphen and six digits, 15 characters in a buffer of 32. Two calls within
// one second give the same text, so a caller that needs a unique name has to add something.
std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// sqlite3_close refuses to close a connection that still has unfinalized statements, so the
// statements must be released first, as Close does.
void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The steps depend on their order: a journal without a store is set aside, the file is opened, the
// side file is merged over the loaded values, and the writer starts last. Until then this thread
// is the one that uses the connection. A failure that is not damage leaves the constructor as
// PreferenceStoreError.
SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                             std::chrono::milliseconds busyTimeout,
                                             std::chrono::milliseconds retryDelay,
                                             std::chrono::milliseconds closingPatience)
    : filePath(ResolvedFolder(dataFolder) / FileName),
      busyTimeout(busyTimeout),
      closingPatience(closingPatience) {
#ifdef SIGXFSZ
    // Past a file-size limit a write fails (and is tried again) instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Has to run before Open, which creates a missing store file: after that, a leftover journal
    // could no longer be told from one that belongs to the store.
    SetAsideJournalWithoutStore();
    // Damage gets one second chance with a new file. Any other error, or a failure of the second
    // Open, goes to the caller and leaves the file where it is.
    try {
        Open();
    } catch (const DamagedStoreError& damaged) {
        // Besides releasing the file before it is renamed, this clears the values that
        // ReadAllValues may have loaded before it met the damage.
        Close();
        MoveDamagedFileAside(damaged.what());
        Open();
    }
    MergeUnsavedSideFile();
    // The function runs on the writer thread and uses this object, so the writer must be gone
    // before the connection and statements are.
    writer = std::make_unique<BackgroundStoreWriter>(
        [this](const PreferenceChanges& changes) { WriteChanges(changes); }, retryDelay);
}

// Repeats Flush until it succeeds or closingPatience has passed. The time is checked after a
// failed attempt, so even a patience of zero gives one try, and an attempt under way is not cut
// short.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    const auto giveUpAt = std::chrono::steady_clock::now() + closingPatience;
    for (;;) {
        try {
            Flush();
            break;
        } catch (const PreferenceStoreError& error) {
            if (std::chrono::steady_clock::now() < giveUpAt) continue;
            spdlog::error("Could not save before closing: {}", error.what());
            break;
        }
    }
    // The thread must have stopped before Close takes away the connection and statements it writes
    // with. The returned set also holds what the last Flush handed over without success.
    const PreferenceChanges unwritten = writer->StopAndTakeUnwritten();
    if (!unwritten.empty()) KeepInSideFile(unwritten);
    writer.reset();
    Close();
}

// Creates or checks the file, opens it, sets up the journal, checks the pages, and then loads the
// rows. SQLite is not given its create flag, so OpenFileWithoutFollowing alone decides the file's
// mode and the rule on links; SQLite takes the empty file it leaves as a new database.
void SqlitePreferenceStore::Open() {
    OpenFileWithoutFollowing();
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(filePath.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Owned before the result is checked: SQLite usually returns a handle even when opening fails,
    // and that handle must be closed and holds the message Fail reads.
    database.reset(handle);
    if (opened != SQLITE_OK) Fail("cannot open it");
    sqlite3_extended_result_codes(handle, 1);
    // A lock held by another connection is waited for up to this long before a call fails as busy.
    sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
    if (sqlite3_db_readonly(handle, "main") == 1) {
        throw PreferenceStoreError("The preference store " + filePath.string() +
                                   " cannot be written: it opened read-only");
    }

    // The journal mode is also the first read of the file, so a file that is not a store fails
    // here.
    Statement journal = Prepare("PRAGMA journal_mode=WAL", "set its journal mode");
    if (sqlite3_step(journal.get()) != SQLITE_ROW) Fail("cannot set its journal mode");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::strcmp(mode, "wal") != 0) {
        throw PreferenceStoreError("The preference store " + filePath.string() +
                                   " cannot use a write-ahead journal (journal mode " +
                                   (mode ? mode : "unknown") + ")");
    }
    // mode points into this statement's result and must not be used after this.
    journal.reset();
    // FULL also syncs the journal on every commit, so a save is durable once it is written.
    Execute("PRAGMA synchronous=FULL", "set its durability");
    sqlite3_wal_autocheckpoint(handle, CheckpointPages);
    Execute(("PRAGMA journal_size_limit=" + std::to_string(JournalSizeLimit)).c_str(),
            "bound its journal");

    // The answer is a single row "ok" or rows describing problems; the first one is enough for the
    // message. If the step itself fails on damaged pages, Fail also throws DamagedStoreError.
    Statement check = Prepare("PRAGMA quick_check", "check it");
    if (sqlite3_step(check.get()) != SQLITE_ROW) Fail("cannot check it");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        throw DamagedStoreError("The preference store " + filePath.string() +
                                " is damaged: " + (verdict ? verdict : "unknown fault"));
    }
    check.reset();

    // The table must exist before the three statements that follow are prepared, since SQLite
    // looks up table names when preparing. The primary key is what makes INSERT OR REPLACE
    // overwrite a key's row instead of adding another.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)",
            "create its table");
    ReadAllValues();
    upsertStatement =
        Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", "prepare a write");
    deleteStatement = Prepare("DELETE FROM prefs WHERE key = ?1", "prepare a delete");
}

// Also works after an Open that stopped halfway, as resetting an empty pointer does nothing.
// Pending changes are left alone.
void SqlitePreferenceStore::Close() {
    upsertStatement.reset();
    deleteStatement.reset();
    database.reset();
    values.clear();
}

// Renames the store file and its journal files out of the way so that Open can start a new store.
// It throws if one of them cannot be moved, which keeps the constructor from opening a new store
// beside an old journal.
void SqlitePreferenceStore::MoveDamagedFileAside(const std::string& reason) {
    std::filesystem::path aside = filePath.string() + ".damaged-" + LocalTimeStamp();
    // A rename would replace an existing file, so a free name is looked for first: if the plain
    // stamped name is taken, "-2" is tried, then "-3".
    for (int attempt = 2; std::filesystem::exists(aside); ++attempt) {
        aside = filePath.string() + ".damaged-" + LocalTimeStamp() + "-" + std::to_string(attempt);
    }
    std::error_code error;
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        throw PreferenceStoreError(reason + "; it cannot be moved aside to " + aside.string() +
                                   ": " + error.message());
    }
    // Its journal belongs to it: left behind, it would be replayed into the new store.
    for (const char* suffix : JournalSuffixes) {
        const std::filesystem::path journal = filePath.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(journal))) continue;
        // The suffix goes after the new name, so the moved store and journal still match by
        // SQLite's naming and can be opened together.
        std::filesystem::rename(journal, aside.string() + suffix, error);
        if (error) {
            throw PreferenceStoreError(reason + "; its journal " + journal.string() +
                                       " cannot be moved aside: " + error.message());
        }
    }
    spdlog::warn("{}; it was moved to {} and a new store is started", reason, aside.string());
    damagedFileMovedTo = aside;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

std::optional<std::string> SqlitePreferenceStore::GetString(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

// The two maps are not locked, so the getters, the setters, EndFrame and Flush must all be called
// from one thread. Setting a key again before a hand-over replaces its pending text, so one row is
// written.
void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    pending[key] = value;
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // The deletion is recorded rather than just dropped from pending: the key may already be in
    // the file or in an earlier hand-over, and its old text would come back at the next start.
    pending[key] = std::nullopt;
}

// Sets a flag, so ten calls in a frame cost one hand-over. Changes made after the call but before
// EndFrame are included, because the whole pending set is taken.
void SqlitePreferenceStore::Save() { saveAsked = true; }

// Without a Save the pending changes stay here and gather for a later frame.
void SqlitePreferenceStore::EndFrame() {
    if (saveAsked) {
        saveAsked = false;
        // The exchange leaves pending empty for the next changes. From here the writer keeps the
        // set until it is written, so a failed one is not put back into pending.
        writer->HandOver(std::exchange(pending, {}));
    }
    // Asked for on every call, not just after a hand-over, because an attempt from an earlier
    // frame may have failed since. A handler that calls Save sets the flag for the next EndFrame.
    for (const std::string& failure : writer->TakeFailures()) {
        spdlog::error("Could not save: {}", failure);
        SaveFailed.Raise(failure);
    }
}

// Needs no earlier Save. The hand-over comes first because the writer waits just for what it has
// been given, and the flag is cleared since nothing is left for EndFrame to pass on.
void SqlitePreferenceStore::Flush() {
    saveAsked = false;
    writer->HandOver(std::exchange(pending, {}));
    writer->Flush();
}

// Runs on the writer thread, and once on the constructing thread when a side file is merged. A
// failed transaction leaves nothing behind, so the same set can be written again from the start. A
// PreferenceStoreError that leaves here makes the writer keep the set for a later try.
void SqlitePreferenceStore::WriteChanges(const PreferenceChanges& changes) {
    try {
        WriteTransaction(changes);
    } catch (const PreferenceStoreError& error) {
        // Out of room (a full disk, a file-size limit): the journal still holds the earlier
        // saves, and only copying them into the store file lets it start over. Once emptied,
        // the save is tried again at once.
        if (failedWriteCode != SQLITE_FULL && failedWriteCode != SQLITE_IOERR) throw;
        // If the journal cannot be emptied, the error passed on is the one from the write, not the
        // one from the checkpoint.
        if (!EmptyJournal()) throw;
        spdlog::warn("{}; the journal was emptied into the store file and the save tried again",
                     error.what());
        WriteTransaction(changes);
    }
    // The flag is set when a side file's changes could not be written at start. They went into
    // pending, so the first successful write contains them or newer texts for their keys. The file
    // is removed after that commit, since until then it is their durable copy.
    if (sideFileWaiting.exchange(false)) {
        std::error_code error;
        std::filesystem::remove(filePath.string() + UnsavedSuffix, error);
    }
}

// Copies the whole journal into the store file and cuts it to zero bytes. This cannot work inside
// a write transaction, so WriteTransaction must have rolled back first; another connection using
// the store can also make it return false.
bool SqlitePreferenceStore::EmptyJournal() {
    return sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                     nullptr) == SQLITE_OK;
}

// Writes the set as a whole or not at all. On failure it leaves the primary SQLite code in
// failedWriteCode, which WriteChanges reads to decide whether emptying the journal could help.
void SqlitePreferenceStore::WriteTransaction(const PreferenceChanges& changes) {
    try {
        // IMMEDIATE takes the write lock now, so a wait for another connection happens here and
        // not after some rows have been changed.
        Execute("BEGIN IMMEDIATE", "start a save");
        for (const auto& [key, value] : changes) {
            // An empty text is still a value and is stored; a key is deleted when there is no
            // value.
            sqlite3_stmt* statement = value ? upsertStatement.get() : deleteStatement.get();
            sqlite3_reset(statement);
            // SQLITE_STATIC means SQLite does not copy the bytes. They belong to changes, which
            // outlives the step, and the bindings are cleared before the next key.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (value) {
                sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()),
                                  SQLITE_STATIC);
            }
            // The result is kept and checked last, so that the statement is reset and unbound
            // after a failure too and is ready for the next attempt.
            const int stepped = sqlite3_step(statement);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (stepped != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
        }
        Execute("COMMIT", "finish a save");
    } catch (const PreferenceStoreError&) {
        // Read before the rollback, which sets a code of its own.
        failedWriteCode = sqlite3_extended_errcode(database.get()) & 0xff;
        // Zero means the transaction is still open. SQLite rolls back by itself after some errors,
        // and a failed BEGIN opens nothing; in both cases there is nothing to undo.
        if (sqlite3_get_autocommit(database.get()) == 0) {
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void SqlitePreferenceStore::OpenFileWithoutFollowing() const {
    // A file the game creates is its owner's only (whatever the umask says); an existing one
    // keeps the mode its owner gave it. A symbolic link is never followed: the game would write
    // (and set modes) wherever it points.
    int descriptor = ::open(filePath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            OwnerReadWrite);
    if (descriptor >= 0) {
        // The umask may have taken bits from the mode given to open: with a umask of 0277, 0600
        // becomes 0400.
        const int changed = ::fchmod(descriptor, OwnerReadWrite);
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(descriptor);
        if (changed != 0) {
            throw PreferenceStoreError("The preference store " + filePath.string() +
                                       " cannot be made private: " + std::strerror(error));
        }
        return;
    }
    // An exclusive create reports EEXIST for a symbolic link as well, so it is this second open
    // that tells them apart, failing with ELOOP on a link. After any other error the descriptor
    // stays negative and errno still names the first failure.
    if (errno == EEXIST) descriptor = ::open(filePath.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ELOOP) {
            throw PreferenceStoreError("The preference store " + filePath.string() +
                                       " is a symbolic link; the game does not follow it. "
                                       "Put the store file itself there or choose another "
                                       "data folder");
        }
        throw PreferenceStoreError("The preference store " + filePath.string() +
                                   " cannot be opened for writing: " + std::strerror(error));
    }
    ::close(descriptor);
}

// Runs SQL whose rows, if any, are not needed. The second text completes "cannot ...", so "create
// its table" reads as "cannot create its table" in the message.
void SqlitePreferenceStore::Execute(const char* sql, const char* what) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot ") + what);
    }
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql, const char* what) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        // Finalizing a null statement does nothing. Fail does not return, so the caller gets a
        // usable statement or an exception.
        sqlite3_finalize(statement);
        Fail(std::string("cannot ") + what);
    }
    return Statement(statement);
}

// Adds to values without clearing it first, so the map must be empty, as it is in a new store and
// after Close.
void SqlitePreferenceStore::ReadAllValues() {
    Statement select = Prepare("SELECT key, value FROM prefs", "read it");
    int stepped;
    while ((stepped = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key == nullptr) continue;  // a row without a key cannot be asked for
        // The length is asked for after the text, so it is the byte count of the converted text
        // that key points to.
        const std::string keyText(key,
                                  static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        // A NULL value is loaded as an empty text, so HasKey still finds the key.
        values[keyText] =
            value ? std::string(value,
                                static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)))
                  : std::string();
    }
    // The loop also ends on an error; without this check a partly read store would pass for the
    // whole one.
    if (stepped != SQLITE_DONE) Fail("cannot read it");
}

// Always throws. It reads the connection's latest error, so it must be called before another call
// on the connection replaces it. Without a connection, which means SQLite could not even allocate
// one, it reports lack of memory.
void SqlitePreferenceStore::Fail(const std::string& what) const {
    const char* reason = database ? sqlite3_errmsg(database.get()) : "out of memory";
    const std::string message =
        "The preference store " + filePath.string() + " " + what + ": " + reason;
    const int code = database ? sqlite3_extended_errcode(database.get()) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedStoreError(message);
    throw PreferenceStoreError(message);
}

void SqlitePreferenceStore::SetAsideJournalWithoutStore() {
    // A journal whose store file is gone would be thrown away by the new store; it is kept
    // aside instead, for whoever wants to look at what it held.
    if (std::filesystem::exists(std::filesystem::symlink_status(filePath))) return;
    // Taken once, so both journal files get the same stamp and can be matched later.
    const std::string stamp = LocalTimeStamp();
    for (const char* suffix : JournalSuffixes) {
        const std::filesystem::path journal = filePath.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(journal))) continue;
        const std::filesystem::path aside = journal.string() + ".orphaned-" + stamp;
        std::error_code error;
        std::filesystem::rename(journal, aside, error);
        if (error) {
            throw PreferenceStoreError(
                "The journal " + journal.string() +
                " has no store file beside it and cannot be moved aside: " + error.message());
        }
        spdlog::warn("The journal {} has no store file beside it; it was moved to {}",
                     journal.string(), aside.string());
    }
}

namespace {

// The side file: a header line, then per change "S <key bytes> <value bytes>\n<key><value>\n"
// or "D <key bytes>\n<key>\n" for a deleted key. Lengths, not quoting, so any text survives.
std::string SideFileText(const PreferenceChanges& changes) {
    std::string text = SideFileHeader;
    for (const auto& [key, value] : changes) {
        if (value) {
            // Sizes are in bytes: key "ab" with text "xyz" gives the line "S 2 3" and then
            // "abxyz"; deleting "ab" gives "D 2" and then "ab".
            text += "S " + std::to_string(key.size()) + " " + std::to_string(value->size()) + "\n";
            text += key + *value + "\n";
        } else {
            text += "D " + std::to_string(key.size()) + "\n" + key + "\n";
        }
    }
    return text;
}

// Reads what SideFileText wrote, or returns none at the first thing that does not fit, so a
// damaged file is never applied in part. A header alone gives an empty set.
std::optional<PreferenceChanges> ParseSideFile(const std::string& text) {
    const std::string header = SideFileHeader;
    if (text.compare(0, header.size(), header) != 0) return std::nullopt;
    PreferenceChanges changes;
    std::size_t at = header.size();
    // Reads decimal digits up to the end character and moves at past it; on failure at stays put.
    // It refuses an empty number and one longer than 12 digits, so in a 64-bit size_t neither the
    // value nor the sum of two sizes can overflow.
    auto number = [&](char end) -> std::optional<std::size_t> {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string::npos || stop == at || stop - at > 12) return std::nullopt;
        std::size_t value = 0;
        for (std::size_t index = at; index < stop; ++index) {
            if (text[index] < '0' || text[index] > '9') return std::nullopt;
            value = value * 10 + static_cast<std::size_t>(text[index] - '0');
        }
        at = stop + 1;
        return value;
    };
    while (at < text.size()) {
        const char kind = text[at];
        if ((kind != 'S' && kind != 'D') || at + 1 >= text.size() || text[at + 1] != ' ')
            return std::nullopt;
        at += 2;
        const auto keySize = number(kind == 'S' ? ' ' : '\n');
        const auto valueSize = kind == 'S' ? number('\n') : std::optional<std::size_t>(0);
        // The extra 1 is the closing newline, so reading text[at] below stays inside the text.
        // After "S 2 3" and its newline, "abxyz" and a newline leave 6 bytes, which is exactly 2 +
        // 3 + 1.
        if (!keySize || !valueSize || text.size() - at < *keySize + *valueSize + 1)
            return std::nullopt;
        std::string key = text.substr(at, *keySize);
        at += *keySize;
        std::optional<std::string> value;
        if (kind == 'S') value = text.substr(at, *valueSize);
        at += *valueSize;
        if (text[at] != '\n') return std::nullopt;
        ++at;
        changes.insert_or_assign(std::move(key), std::move(value));
    }
    return changes;
}

// Returns none when the file cannot be opened or a read fails partway, and then drops what was
// read so far. An empty file gives an empty text, which ParseSideFile refuses for lack of a
// header.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string text;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    if (got < 0) return std::nullopt;
    return text;
}

}  // namespace

// Puts the changes kept by KeepInSideFile into the loaded values and then into the store file. It
// needs Open to have run and the writer not to exist yet, because it writes on this thread.
void SqlitePreferenceStore::MergeUnsavedSideFile() {
    const std::filesystem::path sideFile = filePath.string() + UnsavedSuffix;
    if (!std::filesystem::exists(std::filesystem::symlink_status(sideFile))) return;
    const std::optional<std::string> text = ReadWholeFile(sideFile);
    const std::optional<PreferenceChanges> changes =
        text ? ParseSideFile(*text) : std::optional<PreferenceChanges>();
    std::error_code error;
    if (!changes) {
        const std::filesystem::path aside = sideFile.string() + ".damaged-" + LocalTimeStamp();
        // An unreadable file is renamed rather than deleted, and the store starts without its
        // changes.
        std::filesystem::rename(sideFile, aside, error);
        spdlog::warn("The unsaved changes {} cannot be read; the file was moved to {}",
                     sideFile.string(), aside.string());
        return;
    }
    // They were made after everything in the store file: they win.
    for (const auto& [key, value] : *changes) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
    spdlog::warn(
        "{} changes that could not be written when the game last closed were kept "
        "in {}; they are added now",
        changes->size(), sideFile.string());
    try {
        WriteChanges(*changes);
        // Removed after the write has committed, so a stop in between leaves the file to be merged
        // again.
        std::filesystem::remove(sideFile, error);
    } catch (const PreferenceStoreError& failure) {
        // Still not writable: the writer keeps trying, and the side file goes once it succeeds.
        spdlog::error("Could not save: {}", failure.what());
        // With the changes pending and a save asked for, the first EndFrame or Flush hands them to
        // the writer. A newer text set for one of these keys before then replaces the old one in
        // pending.
        for (const auto& [key, value] : *changes) pending.insert_or_assign(key, value);
        saveAsked = true;
        sideFileWaiting = true;
    }
}

// Writes a partial file, syncs it and renames it into place, so the final name holds either the
// earlier side file or the complete new one. Replacing an earlier file is intended: its changes,
// if still unwritten, are in this set too. Failures are logged and not thrown, since the
// destructor is the caller.
void SqlitePreferenceStore::KeepInSideFile(const PreferenceChanges& changes) const {
    const std::filesystem::path sideFile = filePath.string() + UnsavedSuffix;
    const std::filesystem::path partial = sideFile.string() + ".partial";
    const std::string text = SideFileText(changes);
    const int descriptor = ::open(
        partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, OwnerReadWrite);
    bool written = descriptor >= 0;
    for (std::size_t at = 0; written && at < text.size();) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at 4
        // with 6 left. Zero counts as failure, so the loop cannot spin without progress.
        const ssize_t put = ::write(descriptor, text.data() + at, text.size() - at);
        if (put <= 0)
            written = false;
        else
            at += static_cast<std::size_t>(put);
    }
    if (descriptor >= 0) {
        // Synced before the rename; otherwise a power loss could leave the final name on a file
        // whose contents never reached the disk.
        written = written && ::fsync(descriptor) == 0;
        ::close(descriptor);
    }
    std::error_code error;
    if (written) std::filesystem::rename(partial, sideFile, error);
    if (!written || error) {
        std::filesystem::remove(partial, error);
        spdlog::error("{} changes are lost: neither the store nor {} could be written",
                      changes.size(), sideFile.string());
        return;
    }
    spdlog::warn("{} changes that could not be written are kept in {}; the next start adds them",
                 changes.size(), sideFile.string());
}

}  // namespace platform
