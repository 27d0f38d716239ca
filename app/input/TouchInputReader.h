#pragma once
// `TouchInputReader`: while the template game is started, two pointer presses at most
// `_doubleClickTime` seconds apart execute the pause command. Times are seconds since
// the reader's scene was built, the reader's stand-in for "since the scene loaded".

#include "app/input/IInputReader.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

#include <memory>
#include <string>

namespace Rampart::App::Input {

class TouchInputReader : public Engine::Behaviour, public IInputReader {
public:
    // Screen units a held pointer may move in a frame and still count as still.
    float _tapMaxDistance = 0.1f;
    float _doubleClickTime = 0.2f;

    std::shared_ptr<ICommand> StartGameCommand;
    std::shared_ptr<ICommand> PauseResumeCommand;
    // Where the pointer was at the last press (and, for the swipe reader, last frame).
    Engine::Vector2 LastPosition;

    std::shared_ptr<ICommand> GetStartGameCommand() const override { return StartGameCommand; }
    void SetStartGameCommand(std::shared_ptr<ICommand> command) override {
        StartGameCommand = std::move(command);
    }
    std::shared_ptr<ICommand> GetPauseResumeCommand() const override { return PauseResumeCommand; }
    void SetPauseResumeCommand(std::shared_ptr<ICommand> command) override {
        PauseResumeCommand = std::move(command);
    }

    float TapMaxDistance() const { return _tapMaxDistance; }
    bool IsDoubleClick() const;
    // Executes the pause command when one is set.
    void SendStartOrPauseCommand();

    void Awake() override;
    void Update() override;

    std::string TypeName() const override { return "TouchInputReader"; }

protected:
    virtual void OnPointerDown();
    double TimeSinceSceneLoad() const;

private:
    double _sceneStartTime = 0.0;
    // Seconds since the scene loaded at the last press.
    double _lastClickTime = 0.0;
};

} // namespace Rampart::App::Input
