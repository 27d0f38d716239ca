#pragma once
// Player preferences as the game calls them: `PlayerPrefs::GetInt("COMPLETED_LEVELS", 0)`.
//
// A static facade over one installed `PrefsStore` (PrefsStore.h), which does the work
// and owns the database. The runtime opens the store at start-up, installs it, calls
// `Save` on quit and uninstalls it before destroying it; a test installs an in-memory
// store for its own lifetime with `ScopedPlayerPrefs`. The facade owns nothing but the
// pointer to the installed store, and uses only that store and the engine log.
//
// Calling the facade with no store installed is a broken contract: it is logged (and
// aborts in debug builds), reads give the default, writes do nothing and `Save`
// returns false. Main thread only.

#include <string>
#include <string_view>

namespace Engine {

class PrefsStore;

class PlayerPrefs {
public:
    // Routes the facade to `store` until `Uninstall` or until the store is destroyed
    // (a store uninstalls itself), so the facade never holds a dangling store.
    // Installing while another store is installed is a broken contract: refused, and
    // the installed one kept; installing the same store is a no-op.
    static void Install(PrefsStore& store);
    static void Uninstall();
    static bool IsInstalled();
    // Null when none is installed.
    static PrefsStore* Installed();

    // See PrefsStore.h for the meaning of each call.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when nothing is installed or the store could not save everything.
    static bool Save();
    // Why the last write of `key` has not reached the file; empty when it has. With no
    // store installed, says so.
    static std::string WhyNotSaved(std::string_view key);

private:
    friend class PrefsStore;
    // Called by a store's destructor.
    static void Forget(const PrefsStore& store);
};

// Installs a store for the lifetime of this object and uninstalls it afterwards.
class ScopedPlayerPrefs {
public:
    explicit ScopedPlayerPrefs(PrefsStore& store);
    ~ScopedPlayerPrefs();
    ScopedPlayerPrefs(const ScopedPlayerPrefs&) = delete;
    ScopedPlayerPrefs& operator=(const ScopedPlayerPrefs&) = delete;

private:
    PrefsStore& _store;
};

} // namespace Engine
