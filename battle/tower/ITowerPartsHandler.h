#pragma once
// `ITowerPartsHandler`: what a module reports to its tower (Tower.h implements it):
// that it joins the tower, that it leaves it (its block was destroyed, or it died), and
// that its level changed. Calls run synchronously; the tower may raise its own events
// and remove further modules within them.

namespace Rampart::Battle::Tower {

class TowerPart;

class ITowerPartsHandler {
public:
    virtual ~ITowerPartsHandler() = default;

    virtual void RegisterBlock(TowerPart& towerPart) = 0;
    virtual void UnRegisterBlock(TowerPart& towerPart) = 0;
    virtual void BlockParameterChanged(TowerPart& towerPart) = 0;

protected:
    ITowerPartsHandler() = default;
    ITowerPartsHandler(const ITowerPartsHandler&) = default;
    ITowerPartsHandler& operator=(const ITowerPartsHandler&) = default;
};

} // namespace Rampart::Battle::Tower
