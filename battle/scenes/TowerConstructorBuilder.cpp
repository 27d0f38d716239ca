#include "battle/scenes/TowerConstructorBuilder.h"

#include "app/gamestate/Player.h"
#include "battle/constructor/ConstructorBlockPlacer.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/ConstructorTileTemplate.h"
#include "battle/constructor/GridBoundsSetter.h"
#include "battle/constructor/GridCameraFraming.h"
#include "battle/constructor/GridHighlightingController.h"
#include "battle/constructor/GridTilesUnlocker.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/tower/Tower.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"

#include <string>

namespace Corvane::Rampart::Core::Scenes {

Constructor::TowerConstructor& BuildTowerConstructor(Engine::SceneObject& levelRoot) {
    using Engine::SceneObject;
    using Engine::Vector3;

    SceneObject& towerObject = SceneObject::Create("Tower", &levelRoot);
    auto& tower = towerObject.AddComponent<::Rampart::Battle::Tower::Tower>();
    // The enemies and their aim points find the player's tower by this marker.
    towerObject.AddComponent<::Rampart::App::GameState::Player>();

    SceneObject& build = SceneObject::Create("TowerConstructor", &levelRoot);
    auto& constructor = build.AddComponent<Constructor::TowerConstructor>();
    auto& placer = build.AddComponent<Constructor::ConstructorBlockPlacer>();
    placer._gridHighlightController = build.AddComponent<Constructor::GridHighlightingController>();
    auto& unlocker = build.AddComponent<Constructor::GridTilesUnlocker>();
    auto& shop = build.AddComponent<Constructor::ConstructorShopController>();
    auto& selector = build.AddComponent<Constructor::ShopModuleSelector>();
    auto& tapPlacer = build.AddComponent<Constructor::ModuleTapPlacer>();
    tapPlacer._shopModuleSelector = selector;

    // Rows rise along the world's up axis and columns run along its depth, x toward -z;
    // the tiles face -x, where the build camera stands.
    SceneObject& gridObject = SceneObject::Create("Grid", &build);
    gridObject.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Up(), Vector3::Left()));
    auto& grid = gridObject.AddComponent<Constructor::ConstructorGrid>();
    grid._tileBlueprint = Engine::Template{std::string(Constructor::ConstructorTileTemplateName)};

    SceneObject& bounds = SceneObject::Create("GridBounds", &build);
    unlocker._gridBoundsSetter = bounds.AddComponent<Constructor::GridBoundsSetter>();

    // Looks at the grid from the front; the framing sets how far back it stands. Its own
    // place, in front of the grid's lower rows and above the ground, holds while there is
    // no grid to frame.
    SceneObject& eye = SceneObject::Create("BuildCamera", &build);
    eye.GetTransform().SetPosition({-14.0f, 4.5f, 0.0f});
    eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
    eye.AddComponent<Engine::VirtualCamera>();
    eye.AddComponent<Constructor::GridCameraFraming>()._grid = grid;

    constructor._grid = grid;
    constructor._tower = tower;
    constructor._gridTilesUnlocker = unlocker;
    constructor._blockPlacer = placer;
    constructor._shopController = shop;
    constructor._moduleTapPlacer = tapPlacer;
    constructor._shopModuleSelector = selector;
    return constructor;
}

} // namespace Corvane::Rampart::Core::Scenes
