/*
 * Passes show and hide requests on to the provider in `_root`, keeping no visibility flag of its
 * own. With no provider set, a request logs the object's name and changes nothing.
 */
#include "ui/widgets/TabGroupElement.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::UI::Widgets {

void TabGroupElement::Show() {
    if (_root == nullptr) {
        Engine::ContractFailed("Tab panel '{0}' has no show/hide provider", GetSceneObject().Name());
        return;
    }
    _root->TryEnable();
}

void TabGroupElement::Hide() {
    if (_root == nullptr) {
        Engine::ContractFailed("Tab panel '{0}' has no show/hide provider", GetSceneObject().Name());
        return;
    }
    _root->TryDisable();
}

} // namespace Rampart::UI::Widgets
