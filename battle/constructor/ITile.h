#pragma once
// `ITile`: what a grid needs of its tiles: their column and row, which the grid writes
// when it stores the tile.

namespace Corvane::Rampart::Core::Constructor {

class ITile {
public:
    virtual ~ITile() = default;

    virtual int X() const = 0;
    virtual int Y() const = 0;
    virtual void SetCoord(int x, int y) = 0;

protected:
    ITile() = default;
    ITile(const ITile&) = default;
    ITile& operator=(const ITile&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
