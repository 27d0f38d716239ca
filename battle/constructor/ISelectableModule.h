#pragma once
// `ISelectableModule`: an item that the player selects for tap placement: a shop
// button (level 1 of its kind) or a loot-box slot (the level of its loot). It names the
// module it stands for and shows or hides its own selection mark. Implementations are
// components, so that the selector can hold them by reference (ShopModuleSelector.h).

#include "battle/constructor/IConstructorHandler.h"

namespace Rampart::Battle::Tower {
class BlockConfig;
}

namespace Corvane::Rampart::Core::Constructor {

class ISelectableModule {
public:
    virtual ~ISelectableModule() = default;

    // The catalogue entry of the module it stands for; null when it has none.
    virtual ::Rampart::Battle::Tower::BlockConfig* BlockConfig() const = 0;
    // The level of that module, 1-based.
    virtual int Level() const = 0;
    // Who pays when a tap places its module: the shop's price scheme for a shop button,
    // nobody for a loot-box slot (its loot is paid for). The tower constructor checks
    // it again before each tap placement, so a selection made while the player could
    // pay does not outlast the money.
    virtual PlacementPayment Payment() const = 0;
    // Show and hide the selection mark.
    virtual void Select() = 0;
    virtual void UnSelect() = 0;

protected:
    ISelectableModule() = default;
    ISelectableModule(const ISelectableModule&) = default;
    ISelectableModule& operator=(const ISelectableModule&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
