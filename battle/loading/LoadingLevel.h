#pragma once
// `LoadingLevel`: the loading operation that swaps the level scenes: it unloads the
// previous environment and level scenes (unless this is the first load), opens the
// current level's environment and level scenes, starts the level and announces it on
// the event bus. The level data are those current when the operation is constructed.
//
// Uses the loading pipeline (app/loading), the levels configuration (app/levels), the
// game context and its levels manager (battle/context, battle/levels) and the bus.

#include "app/loading/IAsyncOperation.h"
#include "engine/objects/Ref.h"

#include <memory>

namespace Rampart::App::Levels {
class SceneLevelData;
}
namespace Corvane::Rampart::Core::Levels {
class LevelsManager;
}

namespace Umbra::Common::Loading {

class LoadingLevel final : public Rampart::App::Loading::IAsyncOperation {
public:
    static constexpr const char* LEVEL_NAME = "Level";
    static constexpr const char* ENVIRONMENT_NAME = "Environment";

    // Takes the levels manager of the initialised game context and its current level
    // data at once.
    explicit LoadingLevel(bool isFirstLoad);

    Engine::Routine Load() override;
    // Unloads the loaded "Environment…" scene, then the "Level…" scene, each waited
    // for; a missing one is skipped.
    Engine::Routine CleanUp();

private:
    Engine::Ref<Corvane::Rampart::Core::Levels::LevelsManager> _levelsManager;
    // Fixed at construction, so a later change of the current level does not move a
    // load already built. Null when the current entry is not scene level data.
    std::shared_ptr<const Rampart::App::Levels::SceneLevelData> _levelData;
    bool _isFirstLoad = false;
};

} // namespace Umbra::Common::Loading
