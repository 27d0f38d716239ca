#pragma once
// `Grid<T>`: the tiles of a grid in one flat array in row order (index = x + y × Width),
// every slot empty until a tile is stored in it. T is a tile component (an `ITile`);
// slots hold it by Ref, so a tile destroyed with its scene reads as none.
//
// Reading or storing outside the array is a broken contract (the caller guarantees the
// bounds): it asserts in debug builds and is refused in release (none is read, nothing
// is stored), never a read past the array.

#include "battle/constructor/GridUtils.h"
#include "engine/log/Contract.h"
#include "engine/objects/Ref.h"

#include <span>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

template <class T>
class Grid {
public:
    Grid() = default;
    // A negative side is a broken contract: the grid is made empty (0 × 0).
    Grid(int width, int height) {
        if (width < 0 || height < 0) {
            Engine::ContractFailed("Grid: a grid of {} × {} tiles cannot be made; give sizes of 0 or more",
                                   width, height);
            return;
        }
        _width = width;
        _height = height;
        _tiles.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The number of slots.
    int Size() const { return static_cast<int>(_tiles.size()); }

    // Stores `tile` in cell (x, y) and tells it its coordinates.
    void SetTile(T& tile, int x, int y) {
        if (!IsInside(x, y)) {
            Engine::ContractFailed("Grid: cell ({}, {}) lies outside the {} × {} grid; nothing stored", x, y,
                                   _width, _height);
            return;
        }
        _tiles[static_cast<size_t>(GridUtils::CoordToIndex(x, y, _width))] = Engine::Ref<T>(tile);
        tile.SetCoord(x, y);
    }
    // Stores `tile` at a flat index and tells it the cell of that index.
    void SetTile(T& tile, int index) {
        if (!IsIndex(index)) {
            Engine::ContractFailed("Grid: index {} lies outside the {} slots; nothing stored", index, Size());
            return;
        }
        _tiles[static_cast<size_t>(index)] = Engine::Ref<T>(tile);
        const Engine::Vector2Int coord = GridUtils::IndexToCoord(index, _width, _height);
        tile.SetCoord(coord.x, coord.y);
    }

    // The tile of a slot; none for an empty slot (and, refused, outside the array).
    T* GetTile(int index) const {
        if (!IsIndex(index)) {
            Engine::ContractFailed("Grid: index {} lies outside the {} slots", index, Size());
            return nullptr;
        }
        return _tiles[static_cast<size_t>(index)].Get();
    }
    T* GetTile(int x, int y) const {
        if (!IsInside(x, y)) {
            Engine::ContractFailed(
                "Grid: cell ({}, {}) lies outside the {} × {} grid; test it with TryGetTile", x, y, _width,
                _height);
            return nullptr;
        }
        return _tiles[static_cast<size_t>(GridUtils::CoordToIndex(x, y, _width))].Get();
    }

    // Every slot in row order; an empty or dead slot reads as none.
    std::span<const Engine::Ref<T>> GetAllTiles() const { return _tiles; }

    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

private:
    bool IsIndex(int index) const { return index >= 0 && index < Size(); }

    int _width = 0;
    int _height = 0;
    std::vector<Engine::Ref<T>> _tiles;
};

} // namespace Corvane::Rampart::Core::Constructor
