#pragma once
// `KeyInputReader`: keys that execute the reader's commands. At start it lines up
// five keys (start, pause, rotate left, rotate right, quick land) with four commands
// (start, pause, rotate left, rotate right); each frame, every key pressed in it
// executes the command in its place, when there is one. The quick-land key has none.

#include "app/input/IInputReader.h"
#include "app/input/RotateCommand.h"
#include "engine/input/KeyCode.h"
#include "engine/objects/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::App::Input {

class KeyInputReader : public Engine::Behaviour, public IInputReader {
public:
    Engine::KeyCode _startGameKey = Engine::KeyCode::Return;
    Engine::KeyCode _pauseResumeKey = Engine::KeyCode::Space;
    Engine::KeyCode _rotateLeftKey = Engine::KeyCode::LeftArrow;
    Engine::KeyCode _rotateRightKey = Engine::KeyCode::RightArrow;
    Engine::KeyCode _quickLandKey = Engine::KeyCode::DownArrow;

    std::shared_ptr<ICommand> StartGameCommand;
    std::shared_ptr<ICommand> PauseResumeCommand;
    std::shared_ptr<RotateCommand> RotateLeftCommand;
    std::shared_ptr<RotateCommand> RotateRightCommand;
    // In neither list: no key executes it.
    std::shared_ptr<ICommand> StopRotateCommand;

    std::shared_ptr<ICommand> GetStartGameCommand() const override { return StartGameCommand; }
    void SetStartGameCommand(std::shared_ptr<ICommand> command) override {
        StartGameCommand = std::move(command);
    }
    std::shared_ptr<ICommand> GetPauseResumeCommand() const override { return PauseResumeCommand; }
    void SetPauseResumeCommand(std::shared_ptr<ICommand> command) override {
        PauseResumeCommand = std::move(command);
    }

    void Start() override;
    void Update() override;

    std::string TypeName() const override { return "KeyInputReader"; }

private:
    // The command lined up with key `index`, read when the key is pressed, so that a
    // command handed over after start is executed too.
    ICommand* CommandAt(size_t index) const;

    std::vector<Engine::KeyCode> _keys;
};

} // namespace Rampart::App::Input
