/*
 * When focus loss and pause arrive together, the first runs SaveSystem::SaveAll and raises
 * _isSaved, and the second only commits the preferences store; regaining focus or resuming lowers
 * the flag.
 */
#include "app/saving/SaveInvoker.h"

#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Rampart::App::Saving {

void SaveInvoker::SaveAll() {
    if (_isSaved) {
        Engine::PlayerPrefs::Save();
        return;
    }
    SaveSystem::SaveAll();
    _isSaved = true;
}

void SaveInvoker::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll();
    }
    _isSaved = paused;
}

void SaveInvoker::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveAll();
    }
    _isSaved = !focused;
}

void SaveInvoker::OnApplicationQuit() {
    SaveAll();
}

void SaveInvoker::OnDestroy() {
    SaveAll();
}

} // namespace Rampart::App::Saving
