/*
 * Saves one scene object when the app pauses, loses focus or quits, or when this component is
 * destroyed. The callbacks share SaveAll and _isSaved: losing focus and then pausing calls the
 * object's Save() once, and a resume or regained focus lowers the flag for the next round.
 */
#include "app/saving/LocalSaver.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <exception>

namespace Rampart::App::Saving {

void LocalSaver::SetSaveable(ISaveable& saveable) {
    auto* object = dynamic_cast<Engine::Object*>(&saveable);
    if (object == nullptr) {
        Engine::ContractFailed(
            "LocalSaver saves scene objects only; register a plain object with SaveSystem");
        return;
    }
    _saveable = &saveable;
    _saveableObject = Engine::Ref<Engine::Object>(object);
}

void LocalSaver::SaveAll() {
    if (!_isSaved && _saveable != nullptr && _saveableObject.IsAlive()) {
        try {
            _saveable->Save();
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: the object failed to save: {}", Name(), error.what());
        }
    }
    // Raised after a failed save too, so the object is not tried again until the app is active.
    _isSaved = true;
    Engine::PlayerPrefs::Save();
}

void LocalSaver::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll();
    }
    _isSaved = paused;
}

void LocalSaver::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveAll();
    }
    _isSaved = !focused;
}

void LocalSaver::OnApplicationQuit() {
    SaveAll();
}

void LocalSaver::OnDestroy() {
    SaveAll();
}

} // namespace Rampart::App::Saving
