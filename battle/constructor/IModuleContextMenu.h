#pragma once
// `IModuleContextMenu`: the build stage's menu over a tapped module (sell, upgrade) as
// the tower constructor and the tap placer reach it. The tower constructor starts it
// once per level with the shop and the money; the tap placer closes it as a placement
// begins and then holds it locked (GetLockingHandler) until a frame after the placement
// ends, so that the tap that places a module never opens the menu. Implemented by the
// interface's menu (ui/contextmenu), which the level scene carries; the constructor
// and the placer include no interface code.

#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}

namespace Corvane::Rampart::Core::Constructor {

class IShopHandler;
class LockingHandler;

class IModuleContextMenu {
public:
    using Currency = ::Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;

    virtual ~IModuleContextMenu() = default;

    // The shop sells and prices the modules; `currency` pays the upgrades. The shop is a
    // component, held by reference.
    virtual void Init(IShopHandler& shopHandler, std::shared_ptr<Currency> currency) = 0;
    // While any locker is registered the menu neither opens, switches nor closes.
    virtual LockingHandler& GetLockingHandler() = 0;
    // Closes the menu unless it is locked; nothing when it is closed.
    virtual void OnClose() = 0;

protected:
    IModuleContextMenu() = default;
    IModuleContextMenu(const IModuleContextMenu&) = default;
    IModuleContextMenu& operator=(const IModuleContextMenu&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
