#pragma once
// `Level`: the controller on the root object of every level scene. The level loader
// starts it with the level's extensions; it picks its first stage (the build stage, or
// the opening cut scene when the first level opens for the first time in a run) and
// runs the stage machine, switching the background music as the stages change.
//
// So far it holds the start, the stages and the start of the build stage (the tower
// constructor, which restores the saved tower); the fight, the buffs and the rewards
// join it with the tower-and-battle features that drive them.
//
// This folder owns the level, its stages and the scriptable bindings of both (event
// assets, listeners, wired events, variables and references: LevelLoadedGameEvent.h,
// LevelStageGameEvent.h and their siblings). It uses the game context and its levels
// manager (battle/context, battle/levels), the tower constructor (battle/constructor),
// the background music (app/sound) and the scriptable events (core/scriptable).

#include "battle/level/LevelStage.h"
#include "battle/levels/LevelBase.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}

namespace Corvane::Rampart::Core {

class Level : public Levels::LevelBase {
public:
    // Set in the builder: the build stage, which restores the saved tower as the level
    // starts.
    Engine::Ref<Constructor::TowerConstructor> _towerConstructor;

    // The level most recently started through Init; empty once its scene is gone.
    static Level* Instance() { return _instance.Get(); }

    // Becomes the Instance and starts the level in its first stage. The game context
    // must be initialised (its levels manager decides the first stage).
    void Init(const std::vector<::Rampart::App::Levels::AdditionData>& data) override;

    // Enters `stage` and runs its entry actions.
    void SetLevelStage(LevelStage stage);

    LevelStage CurrentStage() const { return _currentStage; }
    // True while the level plays the opening cut scene instead of the build stage.
    bool IsCutScene() const { return _isCutScene; }

    std::string TypeName() const override { return "Level"; }

private:
    static inline Engine::Ref<Level> _instance;

    LevelStage _currentStage = LevelStage::None;
    bool _isCutScene = false;
};

} // namespace Corvane::Rampart::Core
