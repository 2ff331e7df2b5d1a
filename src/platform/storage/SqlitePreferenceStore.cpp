/*
 * Serves texts from an in-memory map and mirrors that map in a SQLite table. Setters change the
 * map and a pending set together; EndFrame, once Save was called, or Flush passes the pending set
 * to the writer, which calls back into WriteChanges to apply it as one transaction. Opening fills
 * the map from the table before the writer exists, and closing stops the writer before the
 * connection goes. SQLite errors mostly pass through Fail, which separates a damaged file,
 * answered by the constructor with a new store, from the failures that reach the caller.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/storage/PreferenceStoreError.h"

namespace platform {

namespace {

constexpr mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;
// SQLite keeps these beside a database in write-ahead mode: "-wal" holds commits not yet copied
// into the main file, "-shm" the shared index over them.
constexpr const char* JournalSuffixes[] = {"-wal", "-shm"};

// The store file is not a database or its pages are damaged: it can be moved aside and a new
// store started, unlike a file that cannot be opened at all.
class DamagedStoreError final : public PreferenceStoreError {
public:
    using PreferenceStoreError::PreferenceStoreError;
};

// Eight date digits, a dash and six time digits: 15 characters and the terminator, well within the
// buffer. Two calls in the same second give the same text, so the caller still has to look for a
// name already taken.
std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// sqlite3_close refuses to close a connection that still has unfinalized statements, so every
// Statement must be gone before this runs.
void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                             std::chrono::milliseconds busyTimeout,
                                             std::chrono::milliseconds retryDelay)
    : filePath(dataFolder / FileName), busyTimeout(busyTimeout) {
    // Only damage earns a second try. Other errors pass this catch and leave the file where it is,
    // and a failure of the second Open leaves the constructor.
    try {
        Open();
    } catch (const DamagedStoreError& damaged) {
        // Besides releasing the file, this drops rows that ReadAllValues may have loaded before it
        // met a bad page; they would otherwise show up in the new store.
        Close();
        MoveDamagedFileAside(damaged.what());
        Open();
    }
    // Made only after Open has finished with the connection, since WriteChanges may use it from
    // the writer's thread from here on.
    writer = std::make_unique<BackgroundStoreWriter>(
        [this](const PreferenceChanges& changes) { WriteChanges(changes); }, retryDelay);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // An exception that leaves a destructor ends the program, so a failed last save is only
    // logged.
    try {
        Flush();
    } catch (const PreferenceStoreError& error) {
        spdlog::error("Could not save before closing: {}", error.what());
    }
    writer.reset();
    Close();
}

void SqlitePreferenceStore::Open() {
    OpenFileWithoutFollowing();
    sqlite3* handle = nullptr;
    // SQLITE_OPEN_CREATE is left out because the step above has already made the file with its
    // mode set; SQLite takes an empty file as an empty database.
    const int opened = sqlite3_open_v2(filePath.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite can return a handle even when opening fails. Owning it before the check lets Fail
    // read its message and gets it closed.
    database.reset(handle);
    if (opened != SQLITE_OK) Fail("cannot open it");
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
    // SQLite may fall back to read-only when the file cannot be written and still report success,
    // so the result has to be asked for.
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
    journal.reset();
    // FULL also syncs the journal on every commit, so a save is durable once it is written.
    Execute("PRAGMA synchronous=FULL", "set its durability");

    Statement check = Prepare("PRAGMA quick_check", "check it");
    if (sqlite3_step(check.get()) != SQLITE_ROW) Fail("cannot check it");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    // A sound file gives the single row "ok"; otherwise the first row describes a problem. The
    // step itself succeeded, so Fail would find no damage code and the error is thrown here
    // directly.
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        throw DamagedStoreError("The preference store " + filePath.string() +
                                " is damaged: " + (verdict ? verdict : "unknown fault"));
    }
    check.reset();

    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)",
            "create its table");
    ReadAllValues();
    // Prepared after the table is created, because SQLite resolves table names while preparing.
    // Both statements are kept and reused for every save.
    upsertStatement =
        Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", "prepare a write");
    deleteStatement = Prepare("DELETE FROM prefs WHERE key = ?1", "prepare a delete");
}

void SqlitePreferenceStore::Close() {
    upsertStatement.reset();
    deleteStatement.reset();
    database.reset();
    values.clear();
}

void SqlitePreferenceStore::MoveDamagedFileAside(const std::string& reason) {
    std::filesystem::path aside = filePath.string() + ".damaged-" + LocalTimeStamp();
    // The plain name is tried first, then the same with "-2", "-3" and so on, so an earlier
    // damaged file is not overwritten.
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
        // symlink_status looks at the name itself, so a link with a missing target counts as
        // present and is moved too. A missing journal is normal, as SQLite removes it on a clean
        // close.
        if (!std::filesystem::exists(std::filesystem::symlink_status(journal))) continue;
        // The suffix goes after the new name, where SQLite looks for the journal if the moved file
        // is opened later.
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

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    pending[key] = value;
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // The deletion stays as an entry without text, because the row must still be removed from the
    // table. Setting a key twice and then deleting it leaves just this one entry.
    pending[key] = std::nullopt;
}

// Only sets a flag, so ten calls in a frame cause one hand-over. Changes made after the call but
// before EndFrame go along with it.
void SqlitePreferenceStore::Save() { saveAsked = true; }

void SqlitePreferenceStore::EndFrame() {
    if (saveAsked) {
        saveAsked = false;
        // exchange leaves a map known to be empty; a plain move would not promise that. Without a
        // Save, pending carries over to later frames.
        writer->HandOver(std::exchange(pending, {}));
    }
    // Asked for in every frame, not just after a Save, since a write handed over earlier may fail
    // later.
    for (const std::string& failure : writer->TakeFailures()) {
        spdlog::error("Could not save: {}", failure);
        SaveFailed.Raise(failure);
    }
}

void SqlitePreferenceStore::Flush() {
    // The whole pending set goes out now, asked for or not, so an earlier Save has nothing left to
    // do at EndFrame.
    saveAsked = false;
    writer->HandOver(std::exchange(pending, {}));
    writer->Flush();
}

void SqlitePreferenceStore::WriteChanges(const PreferenceChanges& changes) {
    try {
        // IMMEDIATE takes the write lock at once, so waiting for another process, up to the busy
        // timeout, happens here and not halfway through the changes.
        Execute("BEGIN IMMEDIATE", "start a save");
        for (const auto& [key, value] : changes) {
            sqlite3_stmt* statement = value ? upsertStatement.get() : deleteStatement.get();
            sqlite3_reset(statement);
            // SQLITE_STATIC makes SQLite use the text in place without a copy. That holds because
            // the changes outlive the step and the bindings are cleared right after it.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (value) {
                sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()),
                                  SQLITE_STATIC);
            }
            const int stepped = sqlite3_step(statement);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (stepped != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
        }
        Execute("COMMIT", "finish a save");
    } catch (const PreferenceStoreError&) {
        // Autocommit is 0 only while a transaction is open. A failed BEGIN opens none, and SQLite
        // ends the transaction itself on some errors, so there may be nothing to roll back.
        if (sqlite3_get_autocommit(database.get()) == 0) {
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // The writer learns of a failure only through the exception, and needs it to keep the
        // changes for another try.
        throw;
    }
}

void SqlitePreferenceStore::OpenFileWithoutFollowing() const {
    // A file the game creates is its owner's only (whatever the umask says); an existing one
    // keeps the mode its owner gave it. A symbolic link is never followed: the game would write
    // (and set modes) wherever it points.
    int descriptor = ::open(filePath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            OwnerReadWrite);
    // O_EXCL succeeds only when this call made the file, so the mode of an existing file is not
    // touched here.
    if (descriptor >= 0) {
        const int changed = ::fchmod(descriptor, OwnerReadWrite);
        // Read before close, which may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        if (changed != 0) {
            throw PreferenceStoreError("The preference store " + filePath.string() +
                                       " cannot be made private: " + std::strerror(error));
        }
        return;
    }
    // A symbolic link also gives EEXIST above; this second open then fails with ELOOP. After other
    // errors the descriptor stays negative and errno still holds the first reason.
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

// `what` completes a sentence: "start a save" becomes "cannot start a save", followed by SQLite's
// reason.
void SqlitePreferenceStore::Execute(const char* sql, const char* what) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot ") + what);
    }
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql, const char* what) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(std::string("cannot ") + what);
    }
    return Statement(statement);
}

void SqlitePreferenceStore::ReadAllValues() {
    Statement select = Prepare("SELECT key, value FROM prefs", "read it");
    int stepped;
    while ((stepped = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key == nullptr) continue;  // a row without a key cannot be asked for
        // The byte count is asked for after the text, so it measures the UTF-8 form that was just
        // returned.
        const std::string keyText(key,
                                  static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        // A NULL value is kept as an empty text, so HasKey still finds its key.
        values[keyText] =
            value ? std::string(value,
                                static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)))
                  : std::string();
    }
    // The loop also ends on an error; unchecked, a half-read table would pass for the player's
    // whole progress.
    if (stepped != SQLITE_DONE) Fail("cannot read it");
}

void SqlitePreferenceStore::Fail(const std::string& what) const {
    const char* reason = database ? sqlite3_errmsg(database.get()) : "out of memory";
    const std::string message =
        "The preference store " + filePath.string() + " " + what + ": " + reason;
    // The low byte of an extended code is its basic code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT. Comparing the full code would miss such variants.
    const int code = database ? sqlite3_extended_errcode(database.get()) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedStoreError(message);
    throw PreferenceStoreError(message);
}

}  // namespace platform
