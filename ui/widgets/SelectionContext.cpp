/*
 * Hands the selection from one item to the next. PreviewSelected changes only after both events,
 * so their listeners still find the earlier item there.
 */
#include "ui/widgets/SelectionContext.h"

#include "ui/widgets/SelectionItem.h"

namespace Main::UI::Main {

void SelectionContext::Select(Rampart::UI::Widgets::SelectionItem& item) {
    Deselect(PreviewSelected.Get());
    item.Selected.Invoke();
    PreviewSelected = &item;
}

void SelectionContext::Deselect(Rampart::UI::Widgets::SelectionItem* item) {
    if (item != nullptr) {
        item->Deselected.Invoke();
    }
}

} // namespace Main::UI::Main
