/*
 * Keeps at most one selected item and moves the selection on a tap. Select checks the item, lets
 * UnSelectModule end the old selection, then hands a different item to SelectModule. The flag
 * _hasSelection outlives the held object, so the end of a selection is still announced after that
 * object is destroyed.
 */
#include "battle/constructor/ShopModuleSelector.h"

#include "battle/constructor/ISelectableModule.h"
#include "engine/log/Contract.h"

namespace Corvane::Rampart::Core::Constructor {

ISelectableModule* ShopModuleSelector::SelectedModule() const {
    return dynamic_cast<ISelectableModule*>(_selectableModule.Get());
}

void ShopModuleSelector::Select(ISelectableModule& item) {
    if (dynamic_cast<Engine::Component*>(&item) == nullptr) {
        Engine::ContractFailed("ShopModuleSelector '{}': Select refused: a selectable item is a component",
                               Name());
        return;
    }
    // Compared before UnSelectModule clears the reference; afterwards a second tap on the same
    // item would look like a first one and select it again.
    const bool again = SelectedModule() == &item;
    UnSelectModule();
    if (!again) {
        SelectModule(item);
    }
}

void ShopModuleSelector::SelectModule(ISelectableModule& item) {
    auto* component = dynamic_cast<Engine::Component*>(&item);
    if (component == nullptr) {
        Engine::ContractFailed(
            "ShopModuleSelector '{}': SelectModule refused: a selectable item is a component", Name());
        return;
    }
    _selectableModule = Engine::Ref<Engine::Component>(component);
    _hasSelection = true;
    item.Select();
    ModuleSelected.Raise(&item);
}

void ShopModuleSelector::UnSelectModule() {
    if (!_hasSelection) {
        return;
    }
    ISelectableModule* item = SelectedModule();
    // Cleared before the event, so that a listener that selects again keeps its item.
    _selectableModule.Reset();
    _hasSelection = false;
    if (item != nullptr) {
        item->UnSelect();
    }
    ModuleUnSelected.Raise(item);
}

} // namespace Corvane::Rampart::Core::Constructor
