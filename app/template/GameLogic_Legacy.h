#pragma once
// Template: the older, self-contained template game flow kept beside the tower game's
// own. `GameLogic_Legacy` prepares a level through a fixed chain of bus keys, ends it on
// a win or a loss with a delayed result step, and exposes the scene's game-state
// handler as `States` (the template input and cameras read it). `LevelManager` walks
// the levels configuration through a list of `LevelGeneratorBase` generators;
// `GlobalParameters` keeps the template's saved counters; `PlayerLogic`, `MainHandler`
// and the runner-track generator complete the template scene.
//
// This folder owns those, the template level-data kinds and the level extensions
// `Background`, `Fog` and `Skybox`. It uses the event bus, the behaviour bases, the
// configuration assets, the save system, the sound facade, the game-state records,
// the levels configuration, the template camera rig and the engine's objects,
// templates and render settings. Main thread only.
//
// The tower game does not run through this loop: its level raises `Win` and `Fail`
// with a reward payload, which the payload-less handlers here never hear.

#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::GameState {
class GameStateHandler;
}

namespace Rampart::App::Template {

class GameLogic_Legacy : public Core::Behaviours::ExtendedKineBehavior<> {
public:
    // The scene's game-state handler, set in the editor (the scene builder);
    // `ResetStates()` fills it from the children when it is empty. Empty while the
    // handler is missing or gone: readers test it before use.
    Engine::Ref<GameState::GameStateHandler> States;

    // The loop created last while it lives; null otherwise. Do not keep the pointer
    // across frames.
    static GameLogic_Legacy* Instance() { return _instance.Get(); }

    // What the editor's reset does: States becomes the first GameStateHandler among
    // this object's children (inactive ones included) when it is empty.
    void ResetStates();

    // Raises Clear, PrepareLevel and PreparePlayer (both with the level that was
    // current before, or none), PrepareGame, then restarts the level manager.
    void PrepareGame();
    void Restart() { PrepareGame(); }
    // Bound to a start button: counts the play and the attempt on the current level,
    // then asks for the start popup.
    void StartGame();
    // Unlocks the next level, then raises Restart.
    void NextLevel();
    // Flips the pause flag of States.
    void SetPause();
    // Ignored unless States is started: counts the win, raises EndGame and OnWin,
    // shows the win result after the configured delay and moves the camera on.
    void LevelWin();
    // Ignored unless States is started: raises EndGame and OnFail and shows the loss
    // result after the configured delay.
    void LevelFail();
    void LevelWinPopup();
    void LevelFailPopup();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "GameLogic_Legacy"; }

private:
    inline static Engine::Ref<GameLogic_Legacy> _instance;

    // Whether States is set and started.
    bool IsStarted() const;

    Tq::EventManager::Events::Dispose::EventDisposal _dispose;
};

} // namespace Rampart::App::Template
