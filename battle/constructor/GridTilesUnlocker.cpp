/*
 * Derives the open rectangle from three bought counts in the caller's record and paints it onto
 * the grid's tiles. Init has to come first, because the record and the grid reference it stores
 * feed the rest. Both ways of buying, money and advertisement, end in UnlockZone, which raises the
 * counts, rebuilds the tiles and then tells the listeners. The cached open indices change only
 * during that rebuild, so the questions about sides, positions and ring corners answer for the
 * zone last painted.
 */
#include "battle/constructor/GridTilesUnlocker.h"

#include "app/ads/AdsManager.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/GridBoundsSetter.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Rampart::Core::Constructor {
namespace {

// Prices are worked out in 64 bits and cut here, so a huge total stops at the int limit instead of
// wrapping to a negative price.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const char* SideName(GridSide side) {
    switch (side) {
    case GridSide::Left:
        return "Left";
    case GridSide::Right:
        return "Right";
    case GridSide::Top:
        return "Top";
    case GridSide::LeftUp:
        return "LeftUp";
    case GridSide::RightUp:
        return "RightUp";
    }
    return "an unknown side";
}

} // namespace

// The order matters: the counts are cut to the grid before the open zone is derived from them, and
// the framing box starts last, when the indices it can ask for are already set.
void GridTilesUnlocker::Init(ConstructorGrid& grid, Data& data, const Settings& settings) {
    _grid = Engine::Ref<ConstructorGrid>(grid);
    _data = &data;
    _settings = settings;
    ClampBoughtCounts();
    UpdateTilesState();
    if (GridBoundsSetter* bounds = _gridBoundsSetter.Get()) {
        bounds->Init(*this);
    }
}

// The grid is asked for again on each call because the reference can go empty during this
// component's life, which makes the unlocker count as uninitialised again.
bool GridTilesUnlocker::IsInitialised() const {
    return _grid.Get() != nullptr && _data != nullptr;
}

// Works out how many columns and rows lie beyond the starting rectangle on each side. On a grid 10
// wide with a start of 5, offset is 5 − 2 = 3, so at most 3 columns fit on the left and 10 − 3 − 5
// = 2 on the right. Reads the grid and the record unchecked, so Init stores both first.
void GridTilesUnlocker::ClampBoughtCounts() {
    const int width = _grid->Width();
    const Engine::Vector2Int start = _settings.StartingGridSize;
    const int offset = width / 2 - start.x / 2;
    const int maxLeft = std::max(0, offset);
    const int maxRight = std::max(0, width - offset - start.x);
    const int maxTop = std::max(0, _grid->Height() - start.y);
    Data& data = *_data;
    if (data.BoughtExtraCellsOnLeftSide <= maxLeft && data.BoughtExtraCellsOnRightSide <= maxRight &&
        data.BoughtExtraCellsOnTopSide <= maxTop) {
        return;
    }
    // Zones past the grid's edge cannot be open (a damaged record, or a smaller grid
    // than the one they were bought on); counted, they would also raise every price.
    Engine::Log::Warning(
        "GridTilesUnlocker '{}': the zones bought (left {}, right {}, top {}) reach past the "
        "{} × {} grid; they count as left {}, right {}, top {}",
        Name(), data.BoughtExtraCellsOnLeftSide, data.BoughtExtraCellsOnRightSide,
        data.BoughtExtraCellsOnTopSide, width, _grid->Height(),
        std::min(data.BoughtExtraCellsOnLeftSide, maxLeft),
        std::min(data.BoughtExtraCellsOnRightSide, maxRight),
        std::min(data.BoughtExtraCellsOnTopSide, maxTop));
    // Written after the warning, which still needs the old counts. The cut goes into the caller's
    // record, so Total() and the prices follow it too.
    data.BoughtExtraCellsOnLeftSide = std::min(data.BoughtExtraCellsOnLeftSide, maxLeft);
    data.BoughtExtraCellsOnRightSide = std::min(data.BoughtExtraCellsOnRightSide, maxRight);
    data.BoughtExtraCellsOnTopSide = std::min(data.BoughtExtraCellsOnTopSide, maxTop);
}

// Must use the same offset as ClampBoughtCounts, or the limits there would not match the zone
// here. With width 10, start 5 and one zone bought on the left, the columns run from 3 − 1 = 2 to
// 3 + 5 + 0 − 1 = 7.
void GridTilesUnlocker::RecomputeOpenZone() {
    const int width = _grid->Width();
    const Engine::Vector2Int start = _settings.StartingGridSize;
    const int offset = width / 2 - start.x / 2;
    _minOpenXIndex = offset - _data->BoughtExtraCellsOnLeftSide;
    _maxOpenXIndex = offset + start.x + _data->BoughtExtraCellsOnRightSide - 1;
    _maxOpenYIndex = start.y + _data->BoughtExtraCellsOnTopSide - 1;
}

void GridTilesUnlocker::UpdateTilesState() {
    if (!IsInitialised()) {
        Engine::ContractFailed("GridTilesUnlocker '{}': the tiles cannot be set before Init with a live grid",
                               Name());
        return;
    }
    ConstructorGrid* grid = _grid.Get();
    RecomputeOpenZone();
    // The loop below visits just the open zone and its ring, so tiles outside them get their
    // hidden state from this call.
    grid->HideAllTiles();
    const bool left = CanUnlockZone(GridSide::Left);
    const bool right = CanUnlockZone(GridSide::Right);
    const bool top = CanUnlockZone(GridSide::Top);
    // The ring adds one column on each side and one row on top, but none below, as the zone stands
    // on row 0. At the grid's edge the ring runs outside, for example to x = −1, and TryGetTile
    // skips those cells.
    for (int y = 0; y <= _maxOpenYIndex + 1; ++y) {
        const bool aboveZone = y > _maxOpenYIndex;
        for (int x = _minOpenXIndex - 1; x <= _maxOpenXIndex + 1; ++x) {
            ConstructorTile* tile = nullptr;
            if (!grid->TryGetTile(x, y, tile)) {
                continue;
            }
            TileStatus status = TileStatus::Hidden;
            GridSide side = GridSide::Top;
            if (x < _minOpenXIndex) {
                side = GridSide::Left;
                // A corner tile above the zone is purchasable only when both the side and the top
                // can grow. It is still marked Left or Right, never as a diagonal.
                status = left && (!aboveZone || top) ? TileStatus::CanUnlock : TileStatus::Hidden;
            } else if (x > _maxOpenXIndex) {
                side = GridSide::Right;
                status = right && (!aboveZone || top) ? TileStatus::CanUnlock : TileStatus::Hidden;
            } else if (!aboveZone) {
                status = TileStatus::Open;
            } else {
                status = top ? TileStatus::CanUnlock : TileStatus::Hidden;
            }
            tile->SetStatus(status);
            tile->SetGridSide(side);
        }
    }
}

// Compares the cached indices with the grid's edges, so the answer is current only after
// RecomputeOpenZone. On a grid 10 wide, a zone ending at column 9 cannot grow right, since 9 < 9
// is false. Before Init and for a value outside the enumeration the answer is false.
bool GridTilesUnlocker::CanUnlockZone(GridSide side) const {
    if (!IsInitialised()) {
        return false;
    }
    const ConstructorGrid* grid = _grid.Get();
    switch (side) {
    case GridSide::Left:
        return _minOpenXIndex > 0;
    case GridSide::Right:
        return _maxOpenXIndex < grid->Width() - 1;
    case GridSide::Top:
        return _maxOpenYIndex < grid->Height() - 1;
    case GridSide::LeftUp:
        return CanUnlockZone(GridSide::Left) || CanUnlockZone(GridSide::Top);
    case GridSide::RightUp:
        return CanUnlockZone(GridSide::Right) || CanUnlockZone(GridSide::Top);
    }
    return false;
}

bool GridTilesUnlocker::CanBuyZone() const {
    return _settings.Currency != nullptr && _settings.Currency->Count() >= GetPriceForZone();
}

// With the default settings and three zones bought this gives 100 + 100 × 3 = 400. Without a
// record it gives the first zone's price.
int GridTilesUnlocker::GetPriceForZone() const {
    const std::int64_t bought = _data != nullptr ? _data->Total() : 0;
    return ClampToInt(_settings.ExtraTilePrice +
                      static_cast<std::int64_t>(_settings.PriceProgression) * bought);
}

// True means the caller must stop. It is also true before Init, when CanUnlockZone allows no side,
// so callers that return on it do not go on to touch the record.
bool GridTilesUnlocker::RefuseClosedSide(GridSide side, const char* operation) const {
    if (CanUnlockZone(side)) {
        return false;
    }
    Engine::Log::Warning("GridTilesUnlocker '{}': {} refused: the zone cannot grow {} any more; offer only "
                         "the sides CanUnlockZone allows",
                         Name(), operation, SideName(side));
    return true;
}

void GridTilesUnlocker::BuyZone(GridSide side) {
    if (RefuseClosedSide(side, "BuyZone")) {
        return;
    }
    if (!CanBuyZone()) {
        RequestAdvertisement(side);
        return;
    }
    // Charged before UnlockZone, because that raises the count and with it the price: by default
    // the first zone costs 100, but asking afterwards would give 200 or more.
    _settings.Currency->Add(-GetPriceForZone());
    UnlockZone(side);
}

void GridTilesUnlocker::BuyZoneAds(GridSide side) {
    if (RefuseClosedSide(side, "BuyZoneAds")) {
        return;
    }
    RequestAdvertisement(side);
}

void GridTilesUnlocker::RequestAdvertisement(GridSide side) {
    // The advertisement may end after this level scene is gone: the reward then opens
    // nothing, and the next level still reads the zones saved so far.
    Engine::Ref<GridTilesUnlocker> self(*this);
    ::Rampart::App::Ads::RewardInstructions request;
    request.RewardType = ::Rampart::App::Ads::AdRewardType::Reward_BuyPlace;
    // The side is checked again when the reward arrives, since the zone may have reached the edge
    // while the advertisement ran.
    request.OnSuccess = [self, side] {
        GridTilesUnlocker* unlocker = self.Get();
        if (unlocker == nullptr || unlocker->RefuseClosedSide(side, "the advertisement's reward")) {
            return;
        }
        unlocker->UnlockZone(side);
    };
    ::Rampart::App::Ads::AdsManager::ShowReward(std::move(request));
}

void GridTilesUnlocker::UnlockZone(GridSide side) {
    if (!IsInitialised()) {
        Engine::ContractFailed("GridTilesUnlocker '{}': no zone can be opened before Init with a live grid",
                               Name());
        return;
    }
    const bool left = CanUnlockZone(GridSide::Left);
    const bool right = CanUnlockZone(GridSide::Right);
    const bool top = CanUnlockZone(GridSide::Top);
    // Tested ahead of RefuseClosedSide, which would otherwise report an unknown value as a side
    // that is merely full.
    if (side != GridSide::Left && side != GridSide::Right && side != GridSide::Top &&
        side != GridSide::LeftUp && side != GridSide::RightUp) {
        Engine::ContractFailed("GridTilesUnlocker '{}': side {} is none of the zone's sides; nothing opened",
                               Name(), static_cast<int>(side));
        return;
    }
    // A side that cannot grow would open tiles past the grid's edge.
    if (RefuseClosedSide(side, "UnlockZone")) {
        return;
    }
    switch (side) {
    case GridSide::Left:
        ++_data->BoughtExtraCellsOnLeftSide;
        break;
    case GridSide::Right:
        ++_data->BoughtExtraCellsOnRightSide;
        break;
    case GridSide::Top:
        ++_data->BoughtExtraCellsOnTopSide;
        break;
    case GridSide::LeftUp:
        // The flags were read before any count changed. With the left edge reached, LeftUp adds
        // one row only; with both directions free it adds two to Total(), so the next price rises
        // by two steps.
        _data->BoughtExtraCellsOnLeftSide += left ? 1 : 0;
        _data->BoughtExtraCellsOnTopSide += top ? 1 : 0;
        break;
    case GridSide::RightUp:
        _data->BoughtExtraCellsOnRightSide += right ? 1 : 0;
        _data->BoughtExtraCellsOnTopSide += top ? 1 : 0;
        break;
    }
    // The tiles are rebuilt before the event, so listeners that read the indices or the price find
    // the new zone.
    UpdateTilesState();
    TilesUnlocked.Raise();
}

// Sums the rising prices in closed form. Three zones at the defaults give 3 × 100 + 100 × 3 × 2 /
// 2 = 600, the same as 100 + 200 + 300. The halving is exact because one of bought and bought − 1
// is even.
int GridTilesUnlocker::GetSpentMoneyForTiles() const {
    const std::int64_t bought = _data != nullptr ? std::max(0, _data->Total()) : 0;
    return ClampToInt(bought * _settings.ExtraTilePrice +
                      static_cast<std::int64_t>(_settings.PriceProgression) * bought * (bought - 1) / 2);
}

Engine::Vector2Int GridTilesUnlocker::ClampTilePos(int x, int y) const {
    const ConstructorGrid* grid = _grid.Get();
    // An empty grid would give std::clamp an upper bound of −1, below its lower bound, which is
    // undefined.
    if (grid == nullptr || grid->Width() == 0 || grid->Height() == 0) {
        return {0, 0};
    }
    return {std::clamp(x, 0, grid->Width() - 1), std::clamp(y, 0, grid->Height() - 1)};
}

Engine::Vector3 GridTilesUnlocker::TilePosition(int x, int y) const {
    const ConstructorGrid* grid = _grid.Get();
    if (grid == nullptr) {
        return {};
    }
    const Engine::Vector2Int cell = ClampTilePos(x, y);
    return grid->GetTilePosition(cell.x, cell.y);
}

// Left and Right take the midpoint of the ring column beside the open rows, and Top that of the
// whole ring row, corners included. With columns 3 to 7 and rows 0 to 4 open on a larger grid, Top
// lies midway between tiles (2, 5) and (8, 5). Each end is clamped by itself, so at an edge the
// midpoint shifts.
Engine::Vector3 GridTilesUnlocker::GetPosition(GridSide side) const {
    switch (side) {
    case GridSide::Left:
        return (TilePosition(_minOpenXIndex - 1, 0) + TilePosition(_minOpenXIndex - 1, _maxOpenYIndex)) *
               0.5f;
    case GridSide::Right:
        return (TilePosition(_maxOpenXIndex + 1, 0) + TilePosition(_maxOpenXIndex + 1, _maxOpenYIndex)) *
               0.5f;
    case GridSide::Top:
        return (TilePosition(_minOpenXIndex - 1, _maxOpenYIndex + 1) +
                TilePosition(_maxOpenXIndex + 1, _maxOpenYIndex + 1)) *
               0.5f;
    case GridSide::LeftUp:
        return TilePosition(_minOpenXIndex - 1, _maxOpenYIndex + 1);
    case GridSide::RightUp:
        return TilePosition(_maxOpenXIndex + 1, _maxOpenYIndex + 1);
    }
    return {};
}

std::array<Engine::Vector3, 4> GridTilesUnlocker::GetPositionsOfEdgeTiles() const {
    return {TilePosition(_minOpenXIndex - 1, 0), TilePosition(_minOpenXIndex - 1, _maxOpenYIndex + 1),
            TilePosition(_maxOpenXIndex + 1, 0), TilePosition(_maxOpenXIndex + 1, _maxOpenYIndex + 1)};
}

void GridTilesUnlocker::SetRingVisualsHidden(bool hide) {
    // Returning here leaves tiles and buttons as they are, so a lock set while the ring is hidden
    // also holds back the showing.
    if (IsLock) {
        return;
    }
    if (const ConstructorGrid* grid = _grid.Get()) {
        for (ConstructorTile* tile : grid->GetTiles(
                 [](const ConstructorTile& tile) { return tile.Status() == TileStatus::CanUnlock; })) {
            tile->SetHideVisual(hide);
        }
    }
    if (Engine::SceneObject* buttons = _buttonsParent.Get()) {
        buttons->SetActive(!hide);
    }
}

void GridTilesUnlocker::HideUnlockedZone() {
    SetRingVisualsHidden(true);
}

void GridTilesUnlocker::ShowUnlockedZone() {
    SetRingVisualsHidden(false);
}

} // namespace Corvane::Rampart::Core::Constructor
