/*
 * Compares the stored saves version with the app's, wipes the store when asked to, and stamps the
 * new version. It works on SaveSystem::Backend, because the facade's own Save and Load ask for
 * this very check first.
 */
#include "app/saving/SavesWatcher.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AppInfo.h"

namespace Rampart::App::Saving {

SavesWatcher::Outcome SavesWatcher::CheckSavesVersion(bool clearSaves) {
    const int versionCode = Engine::Services::AppInfo::VersionCode();
    if (versionCode <= 0) {
        Engine::Log::Error(
            "The app's version code could not be read (got {}); the saves are kept as they are", versionCode);
        return Outcome::VersionUnreadable;
    }
    ISavingType& backend = SaveSystem::Backend();
    const int stored = backend.Load<int>(SaveKey, 0);
    Outcome outcome = Outcome::Kept;
    // With 12 stored, version 15 and the switch on, the store is wiped and 15 written afterwards.
    // With the switch off 15 is still written, so turning it on later in that build wipes nothing.
    // A missing key counts as 0.
    if (stored < versionCode && clearSaves) {
        backend.DeleteAll();
        Engine::Log::Info("SAVES CLEAR");
        outcome = Outcome::Cleared;
    }
    if (stored > versionCode) {
        Engine::Log::Warning("The saves were written by a newer build ({}) than this one ({})", stored,
                             versionCode);
    } else {
        backend.Save<int>(SaveKey, versionCode);
    }
    // The wipe and the new version reach the disk together or not at all.
    Engine::PlayerPrefs::Save();
    Engine::Log::Info("CURRENT SAVES VERSION {}", versionCode);
    return outcome;
}

void SavesWatcher::Awake() {
    SaveSystem::EnsureSavesVersionChecked();
}

} // namespace Rampart::App::Saving
