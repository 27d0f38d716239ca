#pragma once
// `SelectionContext`: keeps one selected item among the `SelectionItem`s below its
// object (a row of skins, of upgrade cards): selecting an item deselects the one
// selected before. Selecting the selected item again raises its Deselected, then its
// Selected.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::UI::Widgets {
class SelectionItem;
}

namespace Main::UI::Main {

class SelectionContext final : public Engine::Behaviour {
public:
    // The item selected last; empty before the first selection or once it died.
    Engine::Ref<Rampart::UI::Widgets::SelectionItem> PreviewSelected;

    void Select(Rampart::UI::Widgets::SelectionItem& item);
    // Raises the item's Deselected; nothing for a null item.
    void Deselect(Rampart::UI::Widgets::SelectionItem* item);

    std::string TypeName() const override { return "SelectionContext"; }
};

} // namespace Main::UI::Main
