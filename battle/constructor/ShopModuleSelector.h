#pragma once
// `ShopModuleSelector`: the one item selected for tap placement, a shop button or a
// loot-box slot, or none. Selecting the selected item again unselects it (a second tap
// cancels); selecting another unselects the first. The tap placer follows its events.
//
// The item is held by reference (an ISelectableModule is a component): one whose object
// is gone reads as no selection, and unselecting then raises ModuleUnSelected with null
// so that a placement in progress still ends. Main thread only.

#include "battle/constructor/ISelectManager.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class ISelectableModule;

class ShopModuleSelector final : public Engine::Behaviour, public ISelectManager {
public:
    using SelectorEvent = ::Rampart::Core::Behaviours::Multicast<ShopModuleSelector, ISelectableModule*>;

    // Raised with the item after it showed its mark.
    SelectorEvent ModuleSelected;
    // Raised with the item (null when its object is gone) after it hid its mark; the
    // selection is already clear.
    SelectorEvent ModuleUnSelected;

    // The selected item; null for none.
    ISelectableModule* SelectedModule() const;

    // ISelectManager. An item that is not a component cannot be held: refused (a broken
    // contract), the selection unchanged.
    void Select(ISelectableModule& item) override;
    // Stores the item, shows its mark, raises ModuleSelected.
    void SelectModule(ISelectableModule& item);
    // Nothing when none is selected; otherwise clears the selection, hides the mark and
    // raises ModuleUnSelected.
    void UnSelectModule();

    std::string TypeName() const override { return "ShopModuleSelector"; }

private:
    Engine::Ref<Engine::Component> _selectableModule;
    // Whether an item was selected, also one whose object is gone since.
    bool _hasSelection = false;
};

} // namespace Corvane::Rampart::Core::Constructor
