/*
 * Looks up the current manager's state switcher each frame and moves it one state on or back at a
 * key press, doing nothing when either is missing.
 */
#include "app/cameras/CameraManagerDebug.h"

#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "engine/input/Input.h"

namespace Rampart::App::Cameras {

void CameraManagerDebug::Update() {
    CameraManager* manager = CameraManager::Instance();
    CameraStateSwitcher* states = manager ? manager->States() : nullptr;
    if (!states) {
        return;
    }
    // The next key wins when both go down in one frame.
    if (Engine::Input::GetKeyDown(_nextStateKey)) {
        states->SetNextState();
    } else if (Engine::Input::GetKeyDown(_previousStateKey)) {
        states->SetPreviousState();
    }
}

} // namespace Rampart::App::Cameras
