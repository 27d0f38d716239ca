#pragma once
// `ModuleTapPlacer`: tap placement. While the shop's selector holds an item (a shop
// button or a loot-box slot), the tiles where its module may go are painted, and a tap
// on one of them places the module there, or merges it into the equal module standing
// there (the tower constructor does both: IConstructorHandler). A tap that finds no
// such tile ends the selection; so does a placement, unless the shop configuration's
// PlaceModuleOnce is off, when the tiles are offered again after each one.
//
// The release of the tap that selected the item is not a placement: the first frame of
// a placement only arms it, and a release over the interface (the shop strip, a button)
// is the interface's. Each placement names who pays (ISelectableModule::Payment), and
// the tower constructor places nothing that can no longer be paid for; the selection
// then ends.
//
// The module context menu (SetContextMenu) closes as a placement begins and stays
// locked from then until one frame after the placement ends: the release of the tap
// that ended it must not open the menu on the module it placed.
//
// The tower constructor starts it once per level (Init). Main thread only.

#include "battle/constructor/ILocker.h"
#include "battle/tower/BlockInfo.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Rampart::Battle::Constructor {
struct ConstructorShopConfig;
}
namespace Rampart::Battle::Tower {
class BlockConfig;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorTile;
class IConstructorHandler;
class IModuleContextMenu;
class ISelectableModule;
class ShopModuleSelector;

class ModuleTapPlacer final : public Engine::Behaviour, public ILocker {
public:
    using PlacerEvent = ::Rampart::Core::Behaviours::Multicast<ModuleTapPlacer, ISelectableModule*>;

    // Set in the editor.
    Engine::Ref<ShopModuleSelector> _shopModuleSelector;
    // The layers of the tiles' colliders.
    int _layerMask = Engine::Physics::DefaultRaycastLayers;

    // Raised with the selected item after each module placed by a tap.
    PlacerEvent PlacedModule;

    // Takes the shop configuration and stores the handler (a component, the tower
    // constructor, held by reference). Refused (a broken contract) for a handler that
    // is not a component.
    void Init(IConstructorHandler& handler);
    bool IsPlacingMode() const { return _isPlacingMode; }
    // The menu that placements close and lock (a component, held by reference);
    // refused (a broken contract) for one that is not a component.
    void SetContextMenu(IModuleContextMenu& menu);

    // Ends the selection (and with it the placement).
    void CancelMode();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "ModuleTapPlacer"; }

private:
    IConstructorHandler* Handler() const;
    void OnModuleSelected(ISelectableModule* item);
    void OnModuleUnSelected();
    void CheckTappedTile();
    // The tile under the pointer, or null.
    ConstructorTile* TappedTile() const;
    void Unsubscribe();
    IModuleContextMenu* ContextMenu() const;
    void LockContextMenu();
    Engine::Routine ReleaseContextMenu();

    const ::Rampart::Battle::Constructor::ConstructorShopConfig* _config = nullptr;
    Engine::Ref<Engine::Component> _handler;
    bool _skippedFrame = false;
    ::Rampart::Battle::Tower::BlockInfo _selectedBlockInfo{};
    bool _isPlacingMode = false;
    ::Rampart::Battle::Tower::BlockConfig* _selectedBlock = nullptr;

    Engine::Ref<Engine::Component> _contextMenu;
    Engine::RoutineHandle _menuRelease;

    Engine::Ref<ShopModuleSelector> _followedSelector;
    int _selectedSubscription = 0;
    int _unSelectedSubscription = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
