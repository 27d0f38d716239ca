#pragma once
// One preferences database: ints, floats and strings by string key, stored in SQLite.
//
// The store owns a single SQLite connection (WAL mode) and the prepared statements it
// reuses for every call. Writes go into a transaction that is opened by the first
// write after a save and committed by `Save`, so one save-all is one transaction: a
// process killed after `Save` keeps everything saved, and anything set after the last
// `Save` may be lost. A file that turns out to be damaged when it is opened is moved
// aside (never deleted) and the store starts empty.
//
// Uses the engine log. SQLite stays inside PrefsStore.cpp; game code reaches a store
// through `PlayerPrefs` (PlayerPrefs.h), tests and the runtime create and own it.
// Not thread-safe: the game calls it from the main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class PrefsStore {
public:
    // The file name inside the user's data directory (see DataDirectory.h).
    static constexpr std::string_view FileName = "prefs.sqlite";

    // Opens the database file, creating it when missing. A file that is not a
    // database, has corrupt pages or holds a `prefs` table of another shape is moved
    // aside to "<file>.damaged-YYYYMMDD-HHMMSS" (UTC) together with its -wal/-shm
    // files, an error naming both paths is logged, and the store starts empty.
    // Returns null, after logging why, when the file cannot be opened at all (missing
    // directory, no permission, held locked by another program, a damaged file that
    // cannot be moved aside); the file is left as it was.
    static std::unique_ptr<PrefsStore> TryOpen(const std::filesystem::path& file);

    // A private database in memory that goes away with the store; for tests and as a
    // fallback when the file cannot be opened. Same code path as a file. Null only
    // when SQLite cannot allocate (logged).
    static std::unique_ptr<PrefsStore> TryOpenInMemory();

    // Discards changes made since the last `Save` (with a warning), and uninstalls
    // the store from `PlayerPrefs` if it is the installed one.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Reads give `defaultValue` when the key is absent, was last written as another
    // kind, or cannot be read (the last is logged). Floats read back bit-exactly,
    // NaN payloads and the sign of zero included.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Writing a key of another kind replaces its kind. Keys and values are stored as
    // plain bytes (any text, quotes and embedded NULs included). A write that cannot
    // be stored is logged and makes the next `Save` return false.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits everything written since the previous save in one transaction. False
    // (and logged) when the commit failed or any write since the previous save could
    // not be stored; true with nothing to commit.
    bool Save();

    // True between a write and the `Save` that commits it.
    bool HasUnsavedChanges() const;

    // True while any value is not on the file: a write of it was refused, or the commit
    // it joined failed, and no later write of it has been committed since. A key that
    // was deleted counts as a value too.
    bool HasValuesNotSaved() const;
    // Why the last write of `key` has not reached the file (SQLite's reason); empty
    // when it has, and once a later write of the key is committed.
    std::string WhyNotSaved(std::string_view key) const;
    // The values not on the file and why, as one clause for the player, such as
    // "2 values were not stored ('LevelIndex', 'SavesVersion'): attempt to write a
    // readonly database"; the first few keys are named. Empty when all is saved.
    std::string DescribeValuesNotSaved() const;

    // Where a damaged file found by `TryOpen` was moved; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return _movedAsidePath; }

    // The database file; ":memory:" for an in-memory store.
    const std::string& Location() const { return _location; }

private:
    struct Connection;

    PrefsStore(std::unique_ptr<Connection> connection, std::string location);

    // Opens the transaction the next write joins; false (logged) when it cannot.
    bool TryBeginWrite(std::string_view operation, std::optional<std::string_view> key);
    // Takes the SQLite result of a write statement. A write that did not happen is
    // logged and remembered, so `Save` cannot report success. A null `key` is DeleteAll.
    void FinishWrite(std::string_view operation, std::optional<std::string_view> key, int resultCode);
    // The bookkeeping of what is not saved: a write joined the open transaction, a
    // write was refused, the transaction was committed, or it failed to commit (and is
    // gone when `transactionLost`).
    void NoteWritten(std::optional<std::string_view> key);
    void NoteRefused(std::optional<std::string_view> key, const std::string& why);
    void NoteCommitted();
    void NoteCommitFailed(const std::string& why, bool transactionLost);

    std::unique_ptr<Connection> _connection;
    std::string _location;
    std::filesystem::path _movedAsidePath;
    bool _transactionOpen = false;
    bool _writeFailedSinceSave = false;
    // Key -> why it is not on the file. Allocates only when a write fails.
    std::map<std::string, std::string, std::less<>> _notSaved;
    // Set (to why) when a DeleteAll was refused or not committed.
    std::string _deleteAllNotSaved;
    // What the open transaction would settle: the keys written in it (and, after a
    // DeleteAll, every key not saved before it).
    std::set<std::string, std::less<>> _pendingKeys;
    bool _pendingDeleteAll = false;
};

} // namespace Engine
