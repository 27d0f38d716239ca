#pragma once
// `SaveInvoker`: runs the save-all when the app goes to the background, quits, or the
// invoker is destroyed; once per stay in the background. Every such moment commits the
// store, also when the save-all itself is skipped, so values written at once since the
// last save-all reach the disk.

#include "engine/objects/Behaviour.h"

namespace Rampart::App::Saving {

class SaveInvoker : public Engine::Behaviour {
public:
    // The save-all, unless one has run since the app was last active.
    void SaveAll();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool IsSaved() const { return _isSaved; }

private:
    bool _isSaved = false;
};

} // namespace Rampart::App::Saving
