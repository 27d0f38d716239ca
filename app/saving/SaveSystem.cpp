/*
 * Keeps the list of saveable objects, writes them out together, and picks the backend that keyed
 * saves and loads go to. Keyed access goes through Ready, which runs the saves-version check once
 * and then returns Backend; the check takes Backend directly. SaveAll walks the list with
 * _passDepth raised, and UnRegister reads that depth to choose between erasing an entry and
 * blanking it.
 */
#include "app/saving/SaveSystem.h"

#include "app/config/GameConfig.h"
#include "app/saving/SaveConfig.h"
#include "app/saving/SavesWatcher.h"
#include "core/config/ConfigError.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

namespace Rampart::App::Saving {
namespace {

// Destroyed, or queued to be at the end of this frame (itself, or its object or any
// parent of it): such an object must not write a state it is about to lose.
bool IsGoneOrGoing(Engine::Object* object) {
    if (object == nullptr || object->IsDestroying()) {
        return true;
    }
    auto* component = dynamic_cast<Engine::Component*>(object);
    for (Engine::SceneObject* owner = component != nullptr ? &component->GetSceneObject() : nullptr;
         owner != nullptr; owner = owner->Parent()) {
        if (owner->IsDestroying()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Takes a dying object off the list, so that no entry keeps pointing at it; for one that never
// registered, UnRegister finds nothing and returns.
ISaveable::~ISaveable() {
    SaveSystem::UnRegister(*this);
}

SaveSettings& SaveSystem::Settings() {
    static SaveSettings settings;
    return settings;
}

const SaveConfig& SaveSystem::SaveConfig() {
    return Saving::SaveConfig::Instance();
}

ISavingType& SaveSystem::Backend() {
    std::string why;
    try {
        if (ISavingType* configured = SaveConfig().SavingBackend.get()) {
            return *configured;
        }
        why = "Configs/SaveConfig.json: field 'SavingBackend': the configuration in memory has no backend";
    } catch (const Engine::JsonError& broken) {
        why = broken.what();
    } catch (const Core::Config::ConfigError& missing) {
        why = fmt::format("Configs/SaveConfig.json: no save configuration could be had ({0})", missing.what());
    }
    if (!_standInReported) {
        _standInReported = true;
        Engine::Log::Error("The save system writes to the player-preferences store directly: {0}", why);
    }
    static LarderSavingType standIn;
    return standIn;
}

ISavingType& SaveSystem::Ready() {
    EnsureSavesVersionChecked();
    return Backend();
}

void SaveSystem::EnsureSavesVersionChecked() {
    // The check itself goes through the facade; the flag keeps it from recursing.
    if (_versionChecked || _versionChecking) {
        return;
    }
    _versionChecking = true;
    // An explicit false differs from unset: it keeps the store even when the game configuration
    // asks for a wipe.
    const std::optional<bool> clearSaves = Settings().ClearSaves;
    SavesWatcher::CheckSavesVersion(clearSaves.has_value() ? *clearSaves
                                                           : Config::GameConfig::ReadClearSaves());
    _versionChecking = false;
    _versionChecked = true;
}

void SaveSystem::Register(ISaveable& saveable) {
    // An entry blanked during a pass no longer matches, so an object that unregisters and
    // registers again inside a Save() gets a new entry at the end.
    if (IsRegistered(saveable)) {
        return;
    }
    Entry entry;
    entry.Saveable = &saveable;
    if (auto* object = dynamic_cast<Engine::Object*>(&saveable)) {
        entry.Owner = Engine::Ref<Engine::Object>(object);
        entry.WatchesOwner = true;
    }
    _saveables.push_back(entry);
}

void SaveSystem::UnRegister(ISaveable& saveable) {
    auto found = std::find_if(_saveables.begin(), _saveables.end(),
                              [&](const Entry& entry) { return entry.Saveable == &saveable; });
    if (found == _saveables.end()) {
        return;
    }
    if (_passDepth > 0) {
        // The pass is walking the list: blank the entry, the pass drops it at the end.
        found->Saveable = nullptr;
        return;
    }
    _saveables.erase(found);
}

bool SaveSystem::IsRegistered(const ISaveable& saveable) {
    return std::any_of(_saveables.begin(), _saveables.end(),
                       [&](const Entry& entry) { return entry.Saveable == &saveable; });
}

int SaveSystem::RegisteredCount() {
    return static_cast<int>(std::count_if(_saveables.begin(), _saveables.end(),
                                          [](const Entry& entry) { return entry.Saveable != nullptr; }));
}

// Returns false only for a Save() that threw. A scene object that is gone or going is blanked and
// counts as success; WatchesOwner tells it from a plain object, whose Owner is empty from the
// start.
bool SaveSystem::SaveOne(Entry& entry) {
    if (entry.WatchesOwner && IsGoneOrGoing(entry.Owner.Get())) {
        entry.Saveable = nullptr;
        return true;
    }
    try {
        entry.Saveable->Save();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("Save-all: an object failed to save and was skipped: {}", error.what());
    } catch (...) {
        Engine::Log::Error("Save-all: an object failed to save and was skipped");
    }
    return false;
}

bool SaveSystem::SaveAll() {
    EnsureSavesVersionChecked();
    bool allSaved = true;
    ++_passDepth;
    // Objects registered by a Save() wait for the next pass.
    const size_t count = _saveables.size();
    // Indexed afresh at each step, because a Save() that registers an object can make the vector
    // reallocate; SaveOne likewise leaves its entry reference alone once Save() has run.
    for (size_t i = 0; i < count; ++i) {
        if (_saveables[i].Saveable != nullptr && !SaveOne(_saveables[i])) {
            allSaved = false;
        }
    }
    --_passDepth;
    // A Save() may itself call SaveAll: the inner pass ends at depth 1 and leaves blanked entries
    // in place, so the outer pass's indices still fit; the outer one ends at 0 and removes them.
    if (_passDepth == 0) {
        std::erase_if(_saveables, [](const Entry& entry) { return entry.Saveable == nullptr; });
    }
    if (!Engine::PlayerPrefs::Save()) {
        Engine::Log::Error("Save-all: the store could not commit the saved values");
        allSaved = false;
    }
    return allSaved;
}

// Works for an unregistered object too. An exception from Save() goes to the caller, and the
// commit is then not reached.
void SaveSystem::SaveNow(ISaveable& saveable) {
    EnsureSavesVersionChecked();
    saveable.Save();
    Engine::PlayerPrefs::Save();
}

bool SaveSystem::TryCommit(std::string_view key, std::string& why) {
    // Whether this save succeeded as a whole does not matter here: an earlier write of
    // another key may have failed. Only this key's fate does.
    Engine::PlayerPrefs::Save();
    why = Engine::PlayerPrefs::WhyNotSaved(key);
    return why.empty();
}

// Must not run inside a pass, since SaveAll would go on indexing the emptied list. Settings return
// to their defaults as well, so ClearSaves is unset again.
void SaveSystem::ResetForTests() {
    _saveables.clear();
    _passDepth = 0;
    _versionChecked = false;
    _versionChecking = false;
    _standInReported = false;
    Settings() = SaveSettings{};
    LarderSavingType::ForgetCounts();
}

} // namespace Rampart::App::Saving
