#pragma once
// `IConstructorHandler`: what the block shop, the tap placer and the loot-box slots ask
// of the tower constructor.
//
// By drag: `CreateBlock` makes a new module that follows the pointer at once; the
// placer places it, merges it or throws it away when the pointer lets go (the module's
// block raises StateInGridChanged then: IsInGrid or IsMerged tell a landing from a
// throw-away). The record is saved once it has landed or merged.
//
// By tap: `SelectPossibleTiles` searches and paints where a module of a kind and level
// may go and keeps that answer; `TryPlaceBlockInTile` turns the tapped tile into the
// root tile of a footprint the answer holds; `PlaceBlock` places the module there or
// merges it into the equal module there, after searching again for the tower as it
// stands now and checking that the player can still pay; `UnselectPossibleTiles` ends
// it. A caller that charges after `PlaceBlock` (the shop, for fixed prices) calls
// `SavePurchase` right after charging, so that a run killed then keeps both the module
// and the money it took.

#include "battle/tower/BlockInfo.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Rampart::Battle::Tower {
class TowerPart;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorTile;

// Who pays for a tap placement: nobody (a module out of a loot box), or the shop's
// price scheme (a fixed price in the shop's currency, or a copy left of the kind).
enum class PlacementPayment { Free, Shop };

// What a tap placement did; only Placed and Merged changed anything.
enum class TapPlacementResult {
    Placed,
    Merged,
    // The tile is possible, but the price can no longer be paid (or no copy is left).
    CannotPay,
    // No selection for the kind, the tile no longer possible, or the module not made.
    NotPossible,
};

class IConstructorHandler {
public:
    virtual ~IConstructorHandler() = default;

    // A new module of `blockInfo`'s kind and level at `position` (world), already
    // following the pointer; it joins the tower only once it is placed. Null when the
    // kind has no catalogue entry or its template cannot be made (logged).
    virtual ::Rampart::Battle::Tower::TowerPart* CreateBlock(::Rampart::Battle::Tower::BlockInfo blockInfo,
                                                             Engine::Vector3 position) = 0;
    // Searches, keeps and paints the places of a new module of `blockInfo`; false, with
    // no selection, when the kind cannot be searched (logged).
    virtual bool SelectPossibleTiles(::Rampart::Battle::Tower::BlockInfo blockInfo) = 0;
    // Ends the selection and takes its painting off.
    virtual void UnselectPossibleTiles() = 0;
    // The root tile of the footprint that a tap on `selectedTile` picks for a module of
    // `size`: the first of (x − j, y − i), rows i outer and columns j inner from 0, that
    // the kept answer holds. False, with none, when there is no such tile.
    virtual bool TryPlaceBlockInTile(const ConstructorTile& selectedTile, Engine::Vector2Int size,
                                     ConstructorTile*& resultTile) const = 0;
    // Places a new module of `blockInfo` with its root on `tile`, or raises the equal
    // module whose root is `tile` by one base level (see above).
    virtual TapPlacementResult PlaceBlock(::Rampart::Battle::Tower::BlockInfo blockInfo,
                                          ConstructorTile& tile, PlacementPayment payment) = 0;
    // A drag is being placed.
    virtual bool IsPlacingBlock() const = 0;
    // Writes the saved tower and commits the store at once (with every value written
    // before it, the money charged among them).
    virtual void SavePurchase() = 0;

protected:
    IConstructorHandler() = default;
    IConstructorHandler(const IConstructorHandler&) = default;
    IConstructorHandler& operator=(const IConstructorHandler&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
