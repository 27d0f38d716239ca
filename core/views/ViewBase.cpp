/*
 * Passes a view's show and hide calls to its Root provider; without one, each call reports a
 * contract failure naming the view and changes nothing.
 */
#include "core/views/ViewBase.h"

#include "engine/log/Contract.h"

namespace Rampart::Core::Views {

void ViewBase::Enable() {
    if (!Root) {
        Engine::ContractFailed("Enable of view '{0}' refused: it has no Root provider; set one", Name());
        return;
    }
    Root->TryEnable();
}

void ViewBase::Disable() {
    if (!Root) {
        Engine::ContractFailed("Disable of view '{0}' refused: it has no Root provider; set one", Name());
        return;
    }
    Root->TryDisable();
}

} // namespace Rampart::Core::Views
