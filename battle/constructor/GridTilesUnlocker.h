#pragma once
// `GridTilesUnlocker`: the extra zones of the build area. Only a starting rectangle,
// centred on the bottom of the grid, is open at first; the player grows it by one
// column on the left or the right, or one row on top, by paying the zone's price or by
// watching a rewarded advertisement. The unlocker gives every tile its status (open,
// purchasable in the ring around the open zone, hidden elsewhere) and the side of the
// zone it lies on, hides the purchasable ring while a module is dragged, and tells the
// framing box (GridBoundsSetter.h) and the zone buttons where the zone now ends.
//
// Open zone, from the grid's width W, the starting size S and the zones bought on the
// left, right and top (L, R, T): columns W div 2 − S.x div 2 − L to that + S.x + L + R − 1,
// rows 0 to S.y + T − 1. Counts that would reach past the grid are cut to its edge when
// the record is taken.
//
// The bought counts live in the saved tower record (GridTilesUnlockerData.h), which
// the tower constructor owns and hands over by reference; the unlocker writes into it,
// and the constructor saves the record at once after every unlock (a purchase must not
// be lost with money already taken). The zone buttons (the build stage's interface)
// read the sides, the price and `BlockUnlocking` from here.
//
// Main thread only.

#include "battle/constructor/GridSide.h"
#include "battle/constructor/GridTilesUnlockerData.h"
#include "battle/constructor/GridTilesUnlockerSettings.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <array>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorGrid;
class GridBoundsSetter;

class GridTilesUnlocker final : public Engine::Behaviour {
public:
    using GridSide = Constructor::GridSide;
    using Settings = ::Rampart::Battle::Constructor::GridTilesUnlockerSettings;
    using Data = GridTilesUnlockerData;
    using UnlockEvent = ::Rampart::Core::Behaviours::Multicast<GridTilesUnlocker>;

    // Set in the editor; each may be left empty.
    Engine::Ref<GridBoundsSetter> _gridBoundsSetter;
    // The parent of the zone buttons, switched off while a module is dragged.
    Engine::Ref<Engine::SceneObject> _buttonsParent;

    // While true, drags neither hide nor show the purchasable ring (the tutorial holds it).
    bool IsLock = false;

    // Raised after every zone unlock, once the tiles show the new zone.
    UnlockEvent TilesUnlocked;

    // Stores the three, gives every tile its status and side, and starts the framing
    // box. `data` belongs to the caller's saved record and must outlive this component
    // (or the next Init); the grid must be generated.
    void Init(ConstructorGrid& grid, Data& data, const Settings& settings);
    bool IsInitialised() const;

    // Recomputes the open zone and every tile's status and side.
    void UpdateTilesState();

    // Whether the open zone can still grow that way: Left and Right until the grid's
    // edge, Top until its last row, a diagonal while either of its two can.
    bool CanUnlockZone(GridSide side) const;
    // The paying currency holds at least the zone's price (false without a currency).
    bool CanBuyZone() const;
    // ExtraTilePrice + PriceProgression × the zones opened so far.
    int GetPriceForZone() const;
    // Pays the price and opens the zone when the money is there; otherwise asks for a
    // rewarded advertisement that opens it without charge. A side that cannot grow is
    // refused (logged) before anything is charged or asked.
    void BuyZone(GridSide side);
    // Asks for the rewarded advertisement that opens the zone without charge; refused
    // as BuyZone is for a side that cannot grow.
    void BuyZoneAds(GridSide side);
    // Opens the zone: one column on the side, one row on top, or both for a diagonal
    // (of which only the directions that can still grow count, so a diagonal at an edge
    // is one zone, priced as one); then the tiles and TilesUnlocked. Nothing is charged.
    // A side that cannot grow is refused (logged), nothing opened.
    void UnlockZone(GridSide side);

    // What every zone opened so far costs at today's prices, advertisement ones
    // included: the sum of ExtraTilePrice + k × PriceProgression for k = 0 … n − 1.
    int GetSpentMoneyForTiles() const;

    // The world point where the side's button stands (the grid's origin for a side
    // outside the enumeration); tile coordinates are clamped into the grid first.
    Engine::Vector3 GetPosition(GridSide side) const;
    // The ring's corner tiles, each clamped into the grid: bottom left, top left,
    // bottom right, top right (world positions).
    std::array<Engine::Vector3, 4> GetPositionsOfEdgeTiles() const;
    // x held to 0 … width − 1, y to 0 … height − 1.
    Engine::Vector2Int ClampTilePos(int x, int y) const;

    // Written by the tower constructor whenever the tower changes: true while the tower
    // has no attacking module, and the money buttons then hide.
    bool BlockUnlocking() const { return _blockUnlocking; }
    void SetBlockUnlocking(bool block) { _blockUnlocking = block; }

    // Unless IsLock: every purchasable tile hides its look and the buttons go off,
    // while a module is dragged; ShowUnlockedZone brings them back.
    void HideUnlockedZone();
    void ShowUnlockedZone();

    // The open zone: columns MinOpenX … MaxOpenX, rows 0 … MaxOpenY.
    int MinOpenXIndex() const { return _minOpenXIndex; }
    int MaxOpenXIndex() const { return _maxOpenXIndex; }
    int MaxOpenYIndex() const { return _maxOpenYIndex; }
    const Data* ZoneData() const { return _data; }

    std::string TypeName() const override { return "GridTilesUnlocker"; }

private:
    // Bought counts that would open tiles past the grid's edge are cut to the edge
    // (logged), in the record itself.
    void ClampBoughtCounts();
    void RecomputeOpenZone();
    void SetRingVisualsHidden(bool hide);
    bool RefuseClosedSide(GridSide side, const char* operation) const;
    void RequestAdvertisement(GridSide side);
    Engine::Vector3 TilePosition(int x, int y) const;

    Engine::Ref<ConstructorGrid> _grid;
    Data* _data = nullptr;
    Settings _settings;
    int _minOpenXIndex = 0;
    int _maxOpenXIndex = -1;
    int _maxOpenYIndex = -1;
    bool _blockUnlocking = false;
};

} // namespace Corvane::Rampart::Core::Constructor
