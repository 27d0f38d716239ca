#include "app/flybag/FlyBagItem.h"

namespace Rampart::App::Flybag {

bool FlyBagItem::Fits(int level) const {
    if (StartShowLevel > level) {
        return false;
    }
    switch (TargetLevel) {
    case -1:
        return true;
    case 0:
        return level == 0;
    default:
        // Any other negative cadence has no multiples to fly on.
        return TargetLevel > 0 && level % TargetLevel == 0;
    }
}

} // namespace Rampart::App::Flybag
