#pragma once
// The game context: the one root object of the game scene through which everything
// there reaches the long-lived managers (the levels manager, the game-states manager,
// the progression-map manager and the loot-box manager, which each level starts
// itself). The game scene stays loaded for the whole run while level scenes come and go
// beside it, so the context and its managers outlive every level reload and every
// visit to the progression map, whose scene takes the level scenes' place meanwhile.
//
// This folder owns the context and the scene entry base (EnterPoint.h). It uses the
// levels manager (battle/levels), the game-states manager (battle/states), the
// visual service it makes (core/visuals), the progression-map manager (meta/map) with
// the map settings (app/config), the save system (app/saving) and the loading screen's
// operations of the map trip (app/loading, battle/loading), and holds the loot-box
// manager (meta/lootbox).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Corvane::Rampart::Core::Levels {
class LevelsManager;
}
namespace Corvane::Rampart::Core::LootBox {
class LootBoxManager;
}
namespace Corvane::Rampart::Core::ProgressionMap {
class MapProgressionManager;
}
namespace Umbra::Common {
class GameStatesManager;
}
namespace Rampart::Core::Visuals {
class IVisualService;
class VisualHandler;
} // namespace Rampart::Core::Visuals

namespace Corvane::Rampart::Core::Games {

class GameContext : public Engine::Behaviour {
public:
    // Set by the scene builder; others only read them.
    Engine::Ref<Levels::LevelsManager> LevelsManager;
    Engine::Ref<Umbra::Common::GameStatesManager> GameStatesManager;
    // Started by each level, not by Init; may be empty (a game scene without loot boxes).
    Engine::Ref<LootBox::LootBoxManager> LootBoxManager;
    // Started by Init; may be empty (a game scene without the map, as some tests build).
    Engine::Ref<ProgressionMap::MapProgressionManager> MapProgressionManager;

    // The context after its Init; null before that and once its object is gone.
    static GameContext* Instance();

    // In this order: becomes the Instance, initialises the levels manager (which takes
    // the levels configuration, and throws as the configuration lookup does when that
    // asset is missing or broken), then the game-states manager with the levels
    // manager, then the progression-map manager with the game configuration's map
    // settings (which loads the saved map and credits what it earned while the game was
    // closed; throws as the map's content does when it is missing or broken). A missing
    // levels or game-states manager is a broken contract: nothing is done.
    void Init();

    // The trip to the progression map: every saveable object saves (the map's record
    // among them), then, behind the loading screen, the level scenes close and the map
    // scene opens, its entry object started with `isCutScene`. Without a project
    // context's loading screen (logged) the save is all that happens.
    void LoadMap(bool isCutScene);
    // The way back: behind the loading screen the map scene closes and the current
    // level opens. Without a loading screen (logged) nothing happens.
    void LoadLevel();

    // The game's visual service over this context's levels manager, made on first use
    // and kept for the context's life. Throws as the battle-field configuration's lookup
    // does when that asset is missing or broken (and is made on the next use then).
    // Without a levels manager, a broken contract: null.
    ::Rampart::Core::Visuals::IVisualService* VisualService();

    // Out of line: the visual service's type is complete only there.
    GameContext();
    ~GameContext() override;

    void OnDestroy() override;

    std::string TypeName() const override { return "GameContext"; }

private:
    static inline Engine::Ref<GameContext> _instance;

    std::unique_ptr<::Rampart::Core::Visuals::VisualHandler> _visualService;
};

} // namespace Corvane::Rampart::Core::Games
