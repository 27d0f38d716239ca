#include "engine/prefs/PrefsStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Stored in the `kind` column: these numbers are on disk, never renumber them.
enum class StoredKind : int { Int = 1, Float = 2, String = 3 };

// `value` has no declared type, so SQLite keeps each value exactly as bound (no
// affinity turns the text "12" into a number). Floats are stored as their 32-bit
// pattern in an integer: a REAL column would turn NaN into NULL and -0.0 into 0.
constexpr const char* CreateTableSql = "CREATE TABLE IF NOT EXISTS prefs ("
                                       "key TEXT PRIMARY KEY NOT NULL, "
                                       "kind INTEGER NOT NULL, "
                                       "value NOT NULL) WITHOUT ROWID";
// As pragma_table_info describes the table above: name, declared type, key position.
constexpr std::array<std::string_view, 3> ExpectedColumns = {"key:TEXT:1", "kind:INTEGER:0", "value::0"};

constexpr const char* InMemoryLocation = ":memory:";

// Files SQLite keeps beside the database; a damaged database moves with them, under
// the same suffixes, so the moved-aside copy still opens as the database it was.
constexpr std::array<std::string_view, 3> SiblingSuffixes = {"-wal", "-shm", "-journal"};

enum class OpenStatus { Ready, Damaged, Failed };

bool IsDamageCode(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ResultText(sqlite3* db, int resultCode) {
    if (db != nullptr && sqlite3_errcode(db) == resultCode) {
        return sqlite3_errmsg(db);
    }
    return sqlite3_errstr(resultCode);
}

// Resets and unbinds a kept statement when the call that used it returns, which is
// also what makes SQLITE_STATIC bindings of the caller's views safe.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return std::string(text.data(), length);
}

bool AnyExists(const std::string& base) {
    std::error_code error;
    if (fs::exists(base, error)) {
        return true;
    }
    for (std::string_view suffix : SiblingSuffixes) {
        if (fs::exists(base + std::string(suffix), error)) {
            return true;
        }
    }
    return false;
}

// Renames the database and its sibling files to "<file>.damaged-<stamp>[-N]". Nothing
// is deleted or overwritten. False when any present file could not be moved: opening
// a fresh database beside a stale -wal would replay the old file's pages into it.
bool TryMoveAside(const fs::path& file, fs::path& movedTo, std::string& error) {
    std::string base = file.string() + ".damaged-" + UtcStamp();
    std::string target = base;
    for (int attempt = 2; AnyExists(target); ++attempt) {
        target = base + "-" + std::to_string(attempt);
    }
    std::error_code code;
    fs::rename(file, target, code);
    if (code) {
        error = "renaming it to '" + target + "' failed: " + code.message();
        return false;
    }
    movedTo = target;
    for (std::string_view suffix : SiblingSuffixes) {
        std::string sibling = file.string() + std::string(suffix);
        if (!fs::exists(sibling, code)) {
            continue;
        }
        fs::rename(sibling, target + std::string(suffix), code);
        if (code) {
            error = "moved the database to '" + target + "' but renaming '" + sibling +
                    "' failed: " + code.message();
            return false;
        }
    }
    return true;
}

} // namespace

// One SQLite connection and the statements every call reuses; prepared once at open.
struct PrefsStore::Connection {
    sqlite3* Db = nullptr;
    sqlite3_stmt* Select = nullptr;
    sqlite3_stmt* Upsert = nullptr;
    sqlite3_stmt* Delete = nullptr;
    sqlite3_stmt* DeleteAll = nullptr;
    sqlite3_stmt* Begin = nullptr;
    sqlite3_stmt* Commit = nullptr;
    sqlite3_stmt* Rollback = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        for (sqlite3_stmt* statement : {Select, Upsert, Delete, DeleteAll, Begin, Commit, Rollback}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(Db);
    }

    // Opens `location` and makes it ready, or says why not. Damaged means the file's
    // content is at fault (moving it aside helps); Failed means anything else (the
    // file is left alone). `reason` is set unless Ready.
    OpenStatus Open(const std::string& location, bool inMemory, std::string& reason) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (int rc = sqlite3_open_v2(location.c_str(), &Db, flags, nullptr); rc != SQLITE_OK) {
            return Failure(rc, "opening", reason);
        }
        sqlite3_extended_result_codes(Db, 1);
        // Check before anything writes, so a damaged file moves aside as found. Until
        // the checks pass, closing must not checkpoint: that would fold the -wal into
        // the damaged file and delete it, and the -wal may hold the last good saves.
        sqlite3_db_config(Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (OpenStatus status = CheckIntegrity(reason); status != OpenStatus::Ready) {
            return status;
        }
        if (OpenStatus status = CheckTableShape(reason); status != OpenStatus::Ready) {
            return status;
        }
        sqlite3_db_config(Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        if (OpenStatus status = Configure(inMemory, reason); status != OpenStatus::Ready) {
            return status;
        }
        if (int rc = sqlite3_exec(Db, CreateTableSql, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            return Failure(rc, "creating the prefs table", reason);
        }
        return PrepareStatements(reason);
    }

    // Reads the row for `key` when it holds a value of `kind`. Integers (ints and
    // float bit patterns) come back in `integer`, strings in `text`.
    bool TryRead(std::string_view key, StoredKind kind, int64_t& integer, std::string& text) const {
        StatementUse use(Select);
        if (int rc = BindText(Select, 1, key); rc != SQLITE_OK) {
            Log::Error("Cannot read preference '{0}': {1}", key, ResultText(Db, rc));
            return false;
        }
        int rc = sqlite3_step(Select);
        if (rc == SQLITE_DONE) {
            return false;
        }
        if (rc != SQLITE_ROW) {
            Log::Error("Cannot read preference '{0}': {1}", key, ResultText(Db, rc));
            return false;
        }
        if (sqlite3_column_int(Select, 0) != static_cast<int>(kind)) {
            return false;
        }
        int valueType = sqlite3_column_type(Select, 1);
        if (kind == StoredKind::String && valueType == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(Select, 1));
            int length = sqlite3_column_bytes(Select, 1);
            text.assign(bytes != nullptr ? bytes : "", static_cast<size_t>(length));
            return true;
        }
        if (kind != StoredKind::String && valueType == SQLITE_INTEGER) {
            integer = sqlite3_column_int64(Select, 1);
            return true;
        }
        Log::Warning("Preference '{0}' holds a value of the wrong storage type; reading the default", key);
        return false;
    }

    bool HasRow(std::string_view key) const {
        StatementUse use(Select);
        if (int rc = BindText(Select, 1, key); rc != SQLITE_OK) {
            Log::Error("Cannot look up preference '{0}': {1}", key, ResultText(Db, rc));
            return false;
        }
        int rc = sqlite3_step(Select);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            Log::Error("Cannot look up preference '{0}': {1}", key, ResultText(Db, rc));
        }
        return rc == SQLITE_ROW;
    }

    // Write statements return SQLITE_DONE on success, else the failing result code.
    int WriteInteger(std::string_view key, StoredKind kind, int64_t value) {
        StatementUse use(Upsert);
        if (int rc = BindText(Upsert, 1, key); rc != SQLITE_OK) {
            return rc;
        }
        sqlite3_bind_int(Upsert, 2, static_cast<int>(kind));
        sqlite3_bind_int64(Upsert, 3, value);
        return sqlite3_step(Upsert);
    }

    int WriteText(std::string_view key, std::string_view value) {
        StatementUse use(Upsert);
        if (int rc = BindText(Upsert, 1, key); rc != SQLITE_OK) {
            return rc;
        }
        sqlite3_bind_int(Upsert, 2, static_cast<int>(StoredKind::String));
        if (int rc = BindText(Upsert, 3, value); rc != SQLITE_OK) {
            return rc;
        }
        return sqlite3_step(Upsert);
    }

    int Remove(std::string_view key) {
        StatementUse use(Delete);
        if (int rc = BindText(Delete, 1, key); rc != SQLITE_OK) {
            return rc;
        }
        return sqlite3_step(Delete);
    }

    int Run(sqlite3_stmt* statement) {
        StatementUse use(statement);
        return sqlite3_step(statement);
    }

    bool InTransaction() const { return sqlite3_get_autocommit(Db) == 0; }

private:
    OpenStatus Failure(int resultCode, std::string_view step, std::string& reason) const {
        reason = std::string(step) + ": " + ResultText(Db, resultCode);
        return IsDamageCode(resultCode) ? OpenStatus::Damaged : OpenStatus::Failed;
    }

    // Runs a one-off statement (pragmas at open) and keeps the first column of each row.
    int Query(const char* sql, std::vector<std::string>& rows, const char* parameter = nullptr) const {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(Db, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
        if (parameter != nullptr) {
            sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_STATIC);
        }
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(bytes != nullptr ? bytes : "");
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    OpenStatus CheckIntegrity(std::string& reason) const {
        // The whole file is read; a preferences database is a few pages.
        std::vector<std::string> rows;
        if (int rc = Query("PRAGMA integrity_check", rows); rc != SQLITE_OK) {
            return Failure(rc, "checking integrity", reason);
        }
        if (rows.size() == 1 && rows[0] == "ok") {
            return OpenStatus::Ready;
        }
        reason = "integrity check: " + (rows.empty() ? std::string("no answer") : rows[0]);
        return OpenStatus::Damaged;
    }

    // A `prefs` table written by anything but this store would be misread, so a table
    // of another shape counts as damage. No table at all is a new database.
    OpenStatus CheckTableShape(std::string& reason) const {
        std::vector<std::string> types;
        if (int rc = Query("SELECT type FROM sqlite_schema WHERE name = ?1", types, "prefs");
            rc != SQLITE_OK) {
            return Failure(rc, "reading the schema", reason);
        }
        if (types.empty()) {
            return OpenStatus::Ready;
        }
        if (types[0] != "table") {
            reason = "'prefs' is a " + types[0] + ", not a table";
            return OpenStatus::Damaged;
        }
        // One "name:TYPE:pk" line per column; the declared types matter too, since a
        // typed `value` column would convert what is bound into it.
        std::vector<std::string> columns;
        const char* columnsSql =
            "SELECT name || ':' || upper(type) || ':' || pk FROM pragma_table_info(?1) ORDER BY cid";
        if (int rc = Query(columnsSql, columns, "prefs"); rc != SQLITE_OK) {
            return Failure(rc, "reading the prefs table's columns", reason);
        }
        if (std::equal(columns.begin(), columns.end(), ExpectedColumns.begin(), ExpectedColumns.end())) {
            return OpenStatus::Ready;
        }
        reason = "the prefs table has columns (";
        for (size_t i = 0; i < columns.size(); ++i) {
            reason += (i > 0 ? ", " : "") + columns[i];
        }
        reason += "), expected (key:TEXT:1, kind:INTEGER:0, value::0)";
        return OpenStatus::Damaged;
    }

    OpenStatus Configure(bool inMemory, std::string& reason) const {
        std::vector<std::string> mode;
        if (int rc = Query("PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) {
            return Failure(rc, "switching to WAL", reason);
        }
        // Without WAL (a file system with no shared memory) the rollback journal still
        // keeps every commit, so this is worth a warning, not a refusal to start.
        if (!inMemory && (mode.empty() || mode[0] != "wal")) {
            Log::Warning("Preferences database stays in journal mode '{0}' instead of WAL",
                         mode.empty() ? "?" : mode[0]);
        }
        // FULL: a save is rare and must survive a power cut, not only a killed process.
        std::vector<std::string> none;
        if (int rc = Query("PRAGMA synchronous = FULL", none); rc != SQLITE_OK) {
            return Failure(rc, "setting synchronous mode", reason);
        }
        return OpenStatus::Ready;
    }

    OpenStatus PrepareStatements(std::string& reason) {
        // No busy timeout: the game is the only writer, and a second copy of it gets
        // an immediate, logged refusal instead of a frozen frame.
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&Select, "SELECT kind, value FROM prefs WHERE key = ?1"},
            {&Upsert, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
            {&Delete, "DELETE FROM prefs WHERE key = ?1"},
            {&DeleteAll, "DELETE FROM prefs"},
            {&Begin, "BEGIN IMMEDIATE"},
            {&Commit, "COMMIT"},
            {&Rollback, "ROLLBACK"},
        };
        for (const auto& [target, sql] : statements) {
            int rc = sqlite3_prepare_v3(Db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
            if (rc != SQLITE_OK) {
                return Failure(rc, std::string("preparing \"") + sql + "\"", reason);
            }
        }
        return OpenStatus::Ready;
    }
};

std::unique_ptr<PrefsStore> PrefsStore::TryOpen(const fs::path& file) {
    std::error_code error;
    fs::path absolute = fs::absolute(file, error);
    if (error) {
        Log::Error("Cannot open preferences file '{0}': {1}", file.string(), error.message());
        return nullptr;
    }
    std::string location = absolute.string();
    auto connection = std::make_unique<Connection>();
    std::string reason;
    OpenStatus status = connection->Open(location, false, reason);
    if (status == OpenStatus::Failed) {
        Log::Error("Cannot open preferences file '{0}' ({1})", location, reason);
        return nullptr;
    }
    fs::path movedTo;
    if (status == OpenStatus::Damaged) {
        connection.reset(); // the file must be closed before it is renamed
        std::string moveError;
        if (!TryMoveAside(absolute, movedTo, moveError)) {
            Log::Error("Preferences file '{0}' is damaged ({1}) and could not be moved aside: {2}; not "
                       "opening it",
                       location, reason, moveError);
            return nullptr;
        }
        Log::Error("Preferences file '{0}' is damaged ({1}); moved it aside to '{2}' and started with empty "
                   "preferences",
                   location, reason, movedTo.string());
        connection = std::make_unique<Connection>();
        if (connection->Open(location, false, reason) != OpenStatus::Ready) {
            Log::Error("Cannot create a fresh preferences file '{0}' ({1})", location, reason);
            return nullptr;
        }
    }
    auto store = std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection), location));
    store->_movedAsidePath = std::move(movedTo);
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::TryOpenInMemory() {
    auto connection = std::make_unique<Connection>();
    std::string reason;
    if (connection->Open(InMemoryLocation, true, reason) != OpenStatus::Ready) {
        Log::Error("Cannot open an in-memory preferences database ({0})", reason);
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(connection), InMemoryLocation));
}

PrefsStore::PrefsStore(std::unique_ptr<Connection> connection, std::string location)
    : _connection(std::move(connection)), _location(std::move(location)) {}

PrefsStore::~PrefsStore() {
    PlayerPrefs::Forget(*this);
    if (!_transactionOpen) {
        return;
    }
    Log::Warning("Preferences '{0}' closed with unsaved changes; they are discarded (call Save before "
                 "closing to keep them)",
                 _location);
    _connection->Run(_connection->Rollback);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    int64_t stored = 0;
    std::string unused;
    if (!_connection->TryRead(key, StoredKind::Int, stored, unused)) {
        return defaultValue;
    }
    if (stored < std::numeric_limits<int32_t>::min() || stored > std::numeric_limits<int32_t>::max()) {
        Log::Warning("Preference '{0}' holds {1}, outside the range of an int; reading the default", key,
                     stored);
        return defaultValue;
    }
    return static_cast<int>(stored);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    int64_t stored = 0;
    std::string unused;
    if (!_connection->TryRead(key, StoredKind::Float, stored, unused)) {
        return defaultValue;
    }
    if (stored < 0 || stored > std::numeric_limits<uint32_t>::max()) {
        Log::Warning("Preference '{0}' holds {1}, not a float's bit pattern; reading the default", key,
                     stored);
        return defaultValue;
    }
    return std::bit_cast<float>(static_cast<uint32_t>(stored));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    int64_t unused = 0;
    std::string stored;
    if (!_connection->TryRead(key, StoredKind::String, unused, stored)) {
        return std::string(defaultValue);
    }
    return stored;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _connection->HasRow(key);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    if (!TryBeginWrite("SetInt", key)) {
        return;
    }
    FinishWrite("SetInt", key, _connection->WriteInteger(key, StoredKind::Int, value));
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!TryBeginWrite("SetFloat", key)) {
        return;
    }
    int64_t bits = std::bit_cast<uint32_t>(value);
    FinishWrite("SetFloat", key, _connection->WriteInteger(key, StoredKind::Float, bits));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (!TryBeginWrite("SetString", key)) {
        return;
    }
    FinishWrite("SetString", key, _connection->WriteText(key, value));
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (!TryBeginWrite("DeleteKey", key)) {
        return;
    }
    FinishWrite("DeleteKey", key, _connection->Remove(key));
}

void PrefsStore::DeleteAll() {
    if (!TryBeginWrite("DeleteAll", std::nullopt)) {
        return;
    }
    FinishWrite("DeleteAll", std::nullopt, _connection->Run(_connection->DeleteAll));
}

bool PrefsStore::Save() {
    bool lostWrites = std::exchange(_writeFailedSinceSave, false);
    if (lostWrites) {
        Log::Error("Preferences '{0}': some changes since the previous save were not stored (see the errors "
                   "above); saving the rest",
                   _location);
    }
    if (!_transactionOpen) {
        return !lostWrites;
    }
    int rc = _connection->Run(_connection->Commit);
    if (rc == SQLITE_DONE) {
        _transactionOpen = false;
        NoteCommitted();
        return !lostWrites;
    }
    std::string why = ResultText(_connection->Db, rc);
    if (_connection->InTransaction()) {
        Log::Error("Cannot save preferences '{0}' ({1}); the changes stay pending for the next Save",
                   _location, why);
        NoteCommitFailed(why, false);
    } else {
        _transactionOpen = false;
        Log::Error("Cannot save preferences '{0}' ({1}); the changes since the previous save are lost",
                   _location, why);
        NoteCommitFailed(why, true);
    }
    return false;
}

bool PrefsStore::HasUnsavedChanges() const {
    return _transactionOpen;
}

bool PrefsStore::HasValuesNotSaved() const {
    return !_notSaved.empty() || !_deleteAllNotSaved.empty();
}

std::string PrefsStore::WhyNotSaved(std::string_view key) const {
    auto found = _notSaved.find(key);
    return found != _notSaved.end() ? found->second : std::string();
}

std::string PrefsStore::DescribeValuesNotSaved() const {
    const size_t count = _notSaved.size() + (_deleteAllNotSaved.empty() ? 0 : 1);
    if (count == 0) {
        return {};
    }
    // Enough names to say which part of the game lost its save, few enough for one line.
    constexpr size_t MaxNamed = 5;
    std::vector<std::string> named;
    std::vector<std::string_view> reasons;
    auto note = [&](std::string name, std::string_view why) {
        if (named.size() < MaxNamed) {
            named.push_back(std::move(name));
        }
        if (std::find(reasons.begin(), reasons.end(), why) == reasons.end()) {
            reasons.push_back(why);
        }
    };
    if (!_deleteAllNotSaved.empty()) {
        note("the deletion of every key", _deleteAllNotSaved);
    }
    for (const auto& [key, why] : _notSaved) {
        note(fmt::format("'{0}'", key), why);
    }
    std::string names = fmt::format("{0}", fmt::join(named, ", "));
    if (count > named.size()) {
        names += fmt::format(" and {0} more", count - named.size());
    }
    return fmt::format("{0} {1} not stored ({2}): {3}", count, count == 1 ? "value was" : "values were",
                       names, fmt::join(reasons, "; "));
}

bool PrefsStore::TryBeginWrite(std::string_view operation, std::optional<std::string_view> key) {
    if (_transactionOpen) {
        return true;
    }
    int rc = _connection->Run(_connection->Begin);
    if (rc != SQLITE_DONE) {
        FinishWrite(operation, key, rc);
        return false;
    }
    _transactionOpen = true;
    return true;
}

void PrefsStore::FinishWrite(std::string_view operation, std::optional<std::string_view> key,
                             int resultCode) {
    if (resultCode == SQLITE_DONE) {
        NoteWritten(key);
        return;
    }
    _writeFailedSinceSave = true;
    std::string why = ResultText(_connection->Db, resultCode);
    std::string call = key ? fmt::format("{0}(\"{1}\")", operation, *key) : fmt::format("{0}()", operation);
    Log::Error("Preferences '{0}': {1} was not stored ({2})", _location, call, why);
    NoteRefused(key, why);
    // Some errors (disk full, I/O) make SQLite roll the whole transaction back.
    if (_transactionOpen && !_connection->InTransaction()) {
        _transactionOpen = false;
        Log::Error("Preferences '{0}': the changes since the previous save are lost as well", _location);
        NoteCommitFailed(why, true);
    }
}

void PrefsStore::NoteWritten(std::optional<std::string_view> key) {
    if (!key) {
        // Once committed, the wipe is what the file should hold for every earlier key.
        _pendingDeleteAll = true;
        for (const auto& entry : _notSaved) {
            _pendingKeys.insert(entry.first);
        }
        return;
    }
    if (!_pendingKeys.contains(*key)) {
        _pendingKeys.emplace(*key);
    }
}

void PrefsStore::NoteRefused(std::optional<std::string_view> key, const std::string& why) {
    if (!key) {
        _deleteAllNotSaved = why;
        _pendingDeleteAll = false;
        return;
    }
    // The refused value is the one that counts now, whatever the transaction holds.
    if (auto pending = _pendingKeys.find(*key); pending != _pendingKeys.end()) {
        _pendingKeys.erase(pending);
    }
    _notSaved.insert_or_assign(std::string(*key), why);
}

void PrefsStore::NoteCommitted() {
    for (const std::string& key : _pendingKeys) {
        _notSaved.erase(key);
    }
    if (_pendingDeleteAll) {
        _deleteAllNotSaved.clear();
    }
    _pendingKeys.clear();
    _pendingDeleteAll = false;
}

void PrefsStore::NoteCommitFailed(const std::string& why, bool transactionLost) {
    for (const std::string& key : _pendingKeys) {
        _notSaved.insert_or_assign(key, why);
    }
    if (_pendingDeleteAll) {
        _deleteAllNotSaved = why;
    }
    // A transaction that stays open may still commit at the next Save.
    if (transactionLost) {
        _pendingKeys.clear();
        _pendingDeleteAll = false;
    }
}

} // namespace Engine
