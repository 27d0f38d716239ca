/*
 * Forwards static preference calls to the one `PrefsStore` that `installedStore` points at. Reads,
 * writes and `Save` first fetch that pointer through `RequireStore`, passing their own name for
 * the report, and fall back to a default, a no-op or false when it is null. The pointer is shared
 * by the whole process and unguarded, so a store has to be installed before the first of these
 * calls.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/log/Contract.h"
#include "engine/prefs/PrefsStore.h"

namespace Engine {
namespace {

// Lives for the run; set and cleared by Install/Uninstall and by a dying store.
PrefsStore* installedStore = nullptr;

// The installed store, or null after reporting the broken contract.
PrefsStore* RequireStore(std::string_view call) {
    if (installedStore != nullptr) {
        return installedStore;
    }
    // Where a broken contract does not abort, control goes on to the null return, so callers must
    // test the result.
    ContractFailed("PlayerPrefs::{0} called with no preferences store installed; the runtime installs one "
                   "at start-up (tests: ScopedPlayerPrefs with PrefsStore::TryOpenInMemory)",
                   call);
    return nullptr;
}

} // namespace

void PlayerPrefs::Install(PrefsStore& store) {
    // Tested before the refusal below, which would otherwise report a repeated install of the same
    // store as a conflict.
    if (installedStore == &store) {
        return;
    }
    if (installedStore != nullptr) {
        ContractFailed("PlayerPrefs::Install refused: another store is installed (for '{0}'); uninstall it "
                       "before installing '{1}'",
                       installedStore->Location(), store.Location());
        return;
    }
    installedStore = &store;
}

void PlayerPrefs::Uninstall() {
    installedStore = nullptr;
}

bool PlayerPrefs::IsInstalled() {
    return installedStore != nullptr;
}

PrefsStore* PlayerPrefs::Installed() {
    return installedStore;
}

void PlayerPrefs::Forget(const PrefsStore& store) {
    // Every dying store calls this, installed or not: if A is installed and B dies, the pointer to
    // A must stay.
    if (installedStore == &store) {
        installedStore = nullptr;
    }
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PrefsStore* store = RequireStore("GetInt");
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsStore* store = RequireStore("GetFloat");
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsStore* store = RequireStore("GetString");
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsStore* store = RequireStore("HasKey");
    return store != nullptr && store->HasKey(key);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = RequireStore("SetInt")) {
        store->SetInt(key, value);
    }
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (PrefsStore* store = RequireStore("SetFloat")) {
        store->SetFloat(key, value);
    }
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = RequireStore("SetString")) {
        store->SetString(key, value);
    }
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = RequireStore("DeleteKey")) {
        store->DeleteKey(key);
    }
}

void PlayerPrefs::DeleteAll() {
    if (PrefsStore* store = RequireStore("DeleteAll")) {
        store->DeleteAll();
    }
}

bool PlayerPrefs::Save() {
    PrefsStore* store = RequireStore("Save");
    // A present store can also return false after a successful commit, when an earlier write was
    // refused.
    return store != nullptr && store->Save();
}

std::string PlayerPrefs::WhyNotSaved(std::string_view key) {
    PrefsStore* store = RequireStore("WhyNotSaved");
    // An empty string would mean the key is saved, so this case needs text of its own.
    return store != nullptr ? store->WhyNotSaved(key) : std::string("no preferences store is installed");
}

ScopedPlayerPrefs::ScopedPlayerPrefs(PrefsStore& store) : _store(store) {
    PlayerPrefs::Install(store);
}

// Only addresses are compared, so the store may already be gone: its destructor cleared the
// pointer through `Forget`, and nothing is uninstalled here.
ScopedPlayerPrefs::~ScopedPlayerPrefs() {
    // A refused Install left another store in place; that one is not ours to remove.
    if (PlayerPrefs::Installed() == &_store) {
        PlayerPrefs::Uninstall();
    }
}

} // namespace Engine
