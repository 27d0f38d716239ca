#pragma once
// For a forked child that a test kills right after an action: the store in `file`
// installed as the game's preferences, with the save system reset onto it, for the
// child's whole life. It is never closed (the child ends by SIGKILL), so no close or save
// at exit can help what the test looks for on the file.

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace RampartTests {

// The child ends with status `failure` when the store cannot be opened.
inline Engine::PrefsStore& InstallChildStore(const std::filesystem::path& file, int failure) {
    static std::unique_ptr<Engine::PrefsStore> store;
    store = Engine::PrefsStore::TryOpen(file);
    if (store == nullptr) {
        _exit(failure);
    }
    Engine::PlayerPrefs::Uninstall();
    Engine::PlayerPrefs::Install(*store);
    Rampart::App::Saving::SaveSystem::ResetForTests();
    return *store;
}

} // namespace RampartTests
