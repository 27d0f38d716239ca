#pragma once
// `LocalSaver`: the save invoker for one saveable scene object that does not register
// with the save system; the same triggers and the same once-per-background flag.

#include "app/saving/ISaveable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::App::Saving {

class LocalSaver : public Engine::Behaviour {
public:
    // The object to save; it must be a scene object (a component), so that a
    // destroyed one is seen and skipped.
    void SetSaveable(ISaveable& saveable);

    // `Save()` of the object, unless it has saved since the app was last active; the
    // store is committed either way.
    void SaveAll();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    ISaveable* _saveable = nullptr;
    Engine::Ref<Engine::Object> _saveableObject;
    bool _isSaved = false;
};

} // namespace Rampart::App::Saving
