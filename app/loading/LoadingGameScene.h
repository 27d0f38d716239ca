#pragma once
// `LoadingGameScene`: opens the game scene, starts it through the entry object on its
// root objects, then loads the first level.

#include "app/loading/IAsyncOperation.h"

#include <functional>
#include <memory>

namespace Rampart::App::Loading {

class LoadingGameScene final : public IAsyncOperation {
public:
    // Makes the first-level operation once the scene's entry object has run: the
    // level load reads the game context that the entry object initialises.
    using LevelLoadFactory = std::function<std::unique_ptr<IAsyncOperation>()>;

    // The first level loads through LoadingLevel(true).
    LoadingGameScene();
    explicit LoadingGameScene(LevelLoadFactory makeLevelLoad);

    // Loads `LevelsConfig.GameScene` by name (additive, made active), calls Init() on
    // the first EnterPoint of its root objects, then runs the first level load to its
    // end. A scene that does not load, or that has no EnterPoint on a root object, is
    // an error in the log that names the scene, and the operation ends there. A load
    // of a game scene whose load is still running (its entry object asks for it again)
    // is refused the same way, instead of starting over inside itself.
    Engine::Routine Load() override;

private:
    LevelLoadFactory _makeLevelLoad;
};

} // namespace Rampart::App::Loading
