#pragma once
// `Tile<T, TU>`: one cell of a grid made by a `GridHandler<T, TU>`, holding at most one
// content object of type TU. T is the concrete tile type itself.
//
// The content is held by Ref: a content object destroyed by the engine leaves the tile
// empty. `SetContent` is the one way in (a concrete tile may react to what stands on
// it); `Free` is the one way out and does nothing else.

#include "battle/constructor/ITile.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Corvane::Rampart::Core::Constructor {

template <class T, class TU>
class GridHandler;

template <class T, class TU>
class Tile : public Engine::Behaviour, public ITile {
public:
    int X() const override { return _x; }
    int Y() const override { return _y; }
    // Written by the grid when it stores the tile.
    void SetCoord(int x, int y) override {
        _x = x;
        _y = y;
    }
    virtual void SetContent(TU& content) { _content = Engine::Ref<TU>(content); }

    // Empties the tile, with no other effect.
    void Free() { _content.Reset(); }
    // Remembers the grid that made the tile.
    void Init(GridHandler<T, TU>& gridHandler) { _grid = Engine::Ref<GridHandler<T, TU>>(gridHandler); }

    Engine::Vector2Int XY() const { return {_x, _y}; }
    bool IsEmpty() const { return !_content; }
    // What stands on the tile; none while it is empty.
    TU* Content() const { return _content.Get(); }
    // The grid that made the tile; none before Init and once the grid is gone.
    GridHandler<T, TU>* Grid() const { return _grid.Get(); }

protected:
    Tile() = default;

private:
    Engine::Ref<TU> _content;
    int _x = 0;
    int _y = 0;
    Engine::Ref<GridHandler<T, TU>> _grid;
};

} // namespace Corvane::Rampart::Core::Constructor
