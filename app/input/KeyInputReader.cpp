/*
 * Polls a list of keys each frame and executes the command that shares the pressed key's position.
 * Start copies the key fields into that list, so no key works before it and a field changed later
 * has no effect.
 */
#include "app/input/KeyInputReader.h"

#include "engine/input/Input.h"

namespace Rampart::App::Input {

void KeyInputReader::Start() {
    // The order must match the cases in CommandAt.
    _keys = {_startGameKey, _pauseResumeKey, _rotateLeftKey, _rotateRightKey, _quickLandKey};
}

void KeyInputReader::Update() {
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (!Engine::Input::GetKeyDown(_keys[i])) {
            continue;
        }
        if (ICommand* command = CommandAt(i)) {
            command->Execute();
        }
    }
}

ICommand* KeyInputReader::CommandAt(size_t index) const {
    switch (index) {
    case 0:
        return StartGameCommand.get();
    case 1:
        return PauseResumeCommand.get();
    case 2:
        return RotateLeftCommand.get();
    case 3:
        return RotateRightCommand.get();
    default:
        // The quick-land key lies past the last command.
        return nullptr;
    }
}

} // namespace Rampart::App::Input
