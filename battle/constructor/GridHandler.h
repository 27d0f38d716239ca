#pragma once
// `GridHandler<T, TU>`: a rectangular grid of tile objects of type T (a `Tile<T, TU>`)
// laid out flat under this component, each holding at most one TU. It makes the tiles
// from a template, converts between cells, flat indices and positions, and looks tiles
// up; a concrete grid decides what may be placed and merged on them.
//
// The grid lies in the component's local x–z plane: columns run along local x, rows
// along local z, and every tile centre has local y 0. Tiles live as this object's
// children and die with it; generating again makes a second set beside the first.
//
// Look-ups: `TryGetTile` reports a cell outside the grid as false (an expected miss);
// `GetTile` is for cells the caller knows to lie inside, and a cell outside is a broken
// contract (asserts in debug, gives none in release).

#include "battle/constructor/Grid.h"
#include "battle/constructor/GridSettings.h"
#include "battle/constructor/GridUtils.h"
#include "battle/constructor/TileAdjacent.h"
#include "battle/tower/BlockType.h"
#include "engine/log/Contract.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"

#include <fmt/format.h>

#include <ranges>
#include <utility>

namespace Corvane::Rampart::Core::Constructor {

template <class T, class TU>
class GridHandler : public Engine::Behaviour {
public:
    using GridSettings = ::Rampart::Battle::Constructor::GridSettings;

    // Set in the editor.
    GridSettings _gridSettings;
    bool _generateOnAwake = false;
    // Its root carries the T of each tile.
    Engine::Template _tileBlueprint;

    void Awake() override {
        if (_generateOnAwake) {
            GenerateGrid();
        }
    }

    const GridSettings& Settings() const { return _gridSettings; }
    // Of the generated grid (0 before the first generation).
    int Width() const { return _grid.Width(); }
    int Height() const { return _grid.Height(); }
    // Of the settings.
    int TotalTiles() const { return _gridSettings.Size.x * _gridSettings.Size.y; }
    Engine::Vector2 TileSize() const { return _gridSettings.TileSize; }
    const Constructor::Grid<T>& Grid() const { return _grid; }

    void Init(const GridSettings& settings) {
        _gridSettings = settings;
        GenerateGrid();
    }

    // One copy of the tile template per cell, rows from the bottom and columns from the
    // left, each named "Tile {x},{y}", placed on its cell with this object's rotation.
    // A template whose root has no T throws (std::invalid_argument) and leaves the
    // grid that was there before.
    void GenerateGrid() {
        const Engine::Vector2Int size = _gridSettings.Size;
        if (size.x < 0 || size.y < 0) {
            Engine::ContractFailed(
                "{}: the grid size {} × {} has a negative side; set the size in the settings", Name(), size.x,
                size.y);
            return;
        }
        if (!_tileBlueprint.IsSet()) {
            Engine::ContractFailed("{}: no tile template is set; set _tileBlueprint before generating",
                                   Name());
            return;
        }
        Constructor::Grid<T> made(size.x, size.y);
        const Engine::Quaternion rotation = GetTransform().Rotation();
        GridUtils::For2D(size.x, size.y, [&](int x, int y) {
            T& tile =
                Engine::InstantiateAs<T>(_tileBlueprint, GetTilePosition(x, y), rotation, &GetSceneObject());
            tile.GetSceneObject().SetName(fmt::format("Tile {},{}", x, y));
            tile.Init(*this);
            made.SetTile(tile, x, y);
        });
        _grid = std::move(made);
    }

    // World position of a cell's centre.
    Engine::Vector3 GetTilePosition(int x, int y) const {
        return GetTransform().TransformPoint(GetTileLocalPosition(x, y));
    }
    Engine::Vector3 GetTileLocalPosition(int x, int y) const {
        const Engine::Vector3 offset = GridUtils::GetGridOffset(_gridSettings);
        const Engine::Vector2 step = _gridSettings.TileSize + _gridSettings.TileGaps;
        return {static_cast<float>(x) * step.x - offset.x, -offset.y,
                static_cast<float>(y) * step.y - offset.z};
    }
    Engine::Vector3 GetTileLocalPosition(int index) const {
        const Engine::Vector2Int coord =
            GridUtils::IndexToCoord(index, _gridSettings.Size.x, _gridSettings.Size.y);
        return GetTileLocalPosition(coord.x, coord.y);
    }

    // False with `tile` none for a cell outside the grid.
    bool TryGetTile(int x, int y, T*& tile) const {
        tile = _grid.IsInside(x, y) ? _grid.GetTile(x, y) : nullptr;
        return tile != nullptr;
    }
    bool TryGetTile(Engine::Vector2Int tilePos, Engine::Vector2Int offset, T*& tile) const {
        return TryGetTile(tilePos.x + offset.x, tilePos.y + offset.y, tile);
    }
    // The neighbour one step in `tileAdjacent` from (root + offset).
    bool TryGetTile(const ITile& rootTile, int xOffset, int yOffset, TileAdjacent tileAdjacent,
                    T*& tile) const {
        int x = rootTile.X() + xOffset;
        int y = rootTile.Y() + yOffset;
        switch (tileAdjacent) {
        case TileAdjacent::Left:
            --x;
            break;
        case TileAdjacent::Right:
            ++x;
            break;
        case TileAdjacent::Top:
            ++y;
            break;
        case TileAdjacent::Bottom:
            --y;
            break;
        default:
            tile = nullptr;
            return false;
        }
        return TryGetTile(x, y, tile);
    }

    // For a cell the caller knows to lie inside the grid.
    T* GetTile(int x, int y) const { return _grid.GetTile(x, y); }

    // The live tiles in array order for which predicate(T&) holds, filtered as the range
    // is walked; nothing is copied. Valid until the grid is generated again.
    template <class Predicate>
    auto GetTiles(Predicate predicate) const {
        return _grid.GetAllTiles() |
               std::views::transform([](const Engine::Ref<T>& tile) { return tile.Get(); }) |
               std::views::filter([predicate = std::move(predicate)](T* tile) {
                   return tile != nullptr && predicate(*tile);
               });
    }

    // Whether `content` (none: a block not made yet) of `size` fits with its root on (x, y).
    virtual bool CanPlace(const TU* content, Engine::Vector2Int size, int x, int y,
                          bool ignoreSelfBlock) const = 0;
    virtual bool TryPlace(TU& content, int x, int y) = 0;
    // Whether a block of `type` and `level` may merge into what stands on (x, y).
    virtual bool CanMerge(const TU* original, ::Rampart::Battle::Tower::BlockType type, int level, int x,
                          int y) const = 0;
    virtual bool TryMerge(TU& original, int x, int y) = 0;

protected:
    GridHandler() = default;

private:
    Constructor::Grid<T> _grid;
};

} // namespace Corvane::Rampart::Core::Constructor
