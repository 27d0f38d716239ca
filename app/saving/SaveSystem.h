#pragma once
// The save system: every saved value of the game goes through the static `SaveSystem`
// (typed save and load by key, key tests, deletion, raw text and key listing) into the
// backend that the save configuration names (SaveConfig.h), taken afresh at each call;
// the one backend there is, the player-preferences store with its key registry
// (LarderSavingType.h), is also what a new configuration holds.
// Larger objects implement `ISaveable` (ISaveable.h), register, and are written
// together by `SaveAll`, which `SaveInvoker` runs when the app goes to the background
// or quits. `SavesWatcher` wipes the store when a newer build asks for it; the check
// runs before the facade's first read or write, whichever object asks first.
//
// When the save configuration cannot be had (no asset, a broken one, or a backend the
// developer console emptied), the facade logs why, once, and writes through a
// `LarderSavingType` of its own: losing every save of the run, or stopping on the first
// one, would cost the player more. The game itself never runs so, since the boot's
// configuration check refuses to start on a broken save configuration; tools and tests
// with a resource folder of their own may.
//
// This folder owns the facade, the saveable list, the backend and the save
// configuration. It uses the configuration assets, the engine's preferences store,
// JSON records, log, objects and app information, and the root game configuration's
// wipe switch. Main thread only.

#include "app/saving/ISaveable.h"
#include "app/saving/LarderSavingType.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Saving {

// Run-wide switches of the save system.
struct SaveSettings {
    // Wipe the store when the stored "SavesVersion" is below the app's version code.
    // Unset, the check takes the game configuration's switch (GameConfig::ReadClearSaves);
    // set, it overrides the configuration.
    std::optional<bool> ClearSaves;
};

class SaveConfig;

class SaveSystem {
public:
    SaveSystem() = delete;

    static SaveSettings& Settings();
    // The save configuration asset. Throws as the configuration lookup does when there is
    // none or it is broken (ObjectConfig.h).
    static const Saving::SaveConfig& SaveConfig();
    // The configured backend, or the stand-in when the configuration gives none (above).
    static ISavingType& Backend();

    template <class T>
    static void Save(std::string_view key, const T& value) {
        Ready().Save(key, value);
    }
    template <class T>
    static T Load(std::string_view key, const T& defaultValue) {
        return Ready().Load(key, defaultValue);
    }
    // String literals save and load as text.
    static void Save(std::string_view key, const char* value) { Ready().SaveString(key, value); }
    static std::string Load(std::string_view key, const char* defaultValue) {
        return Ready().LoadString(key, defaultValue);
    }

    static bool HasKey(std::string_view key) { return Ready().HasKey(key); }
    static void DeleteKey(std::string_view key) { Ready().DeleteKey(key); }
    static void DeleteAll() { Ready().DeleteAll(); }
    static std::string LoadRaw(std::string_view key) { return Ready().LoadRaw(key); }
    static bool SaveRaw(std::string_view key, std::string_view value) { return Ready().SaveRaw(key, value); }
    static std::vector<std::string> GetAllKeys() { return Ready().GetAllKeys(); }

    // Appends the object unless it is listed already. A scene object is watched, so
    // one destroyed without unregistering is skipped and dropped by the next save-all.
    static void Register(ISaveable& saveable);
    // Removes the object; nothing happens when it is absent.
    static void UnRegister(ISaveable& saveable);
    static bool IsRegistered(const ISaveable& saveable);
    static int RegisteredCount();

    // `Save()` of every registered object in registration order, then one commit of the
    // store. An object that throws is logged and the others are still saved. False when
    // any object failed or the commit did not succeed.
    static bool SaveAll();

    // One object's `Save()` and a commit of the store at once, outside any save-all: for
    // a record that a killed run must not lose (what analytics has already sent). A
    // failure is logged and kept by the store for the end of the run to report.
    static void SaveNow(ISaveable& saveable);
    // Commits the store and tells whether the last write of `key` is on the file; false
    // with `why` set to the store's reason when it is not. For a caller that reports a
    // value as saved (the console), so it never reports one the next run will not see.
    static bool TryCommit(std::string_view key, std::string& why);

    // The saves-version check, once per run (SavesWatcher.h).
    static void EnsureSavesVersionChecked();
    // Forgets the saveable list, the check, the kept key count and whether the stand-in
    // backend was reported: for tests, which install a fresh store each.
    static void ResetForTests();

private:
    struct Entry {
        ISaveable* Saveable = nullptr;
        // Set for scene objects: the entry dies with the object.
        Engine::Ref<Engine::Object> Owner;
        bool WatchesOwner = false;
    };

    static ISavingType& Ready();
    static bool SaveOne(Entry& entry);

    inline static std::vector<Entry> _saveables;
    inline static int _passDepth = 0;
    inline static bool _versionChecked = false;
    inline static bool _versionChecking = false;
    inline static bool _standInReported = false;
};

} // namespace Rampart::App::Saving
