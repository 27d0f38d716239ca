/*
 * Keeps the open tab, its button and its panel in step. Clicks, stepping and enabling all lead to
 * OnTabSelected, which closes the old tab, opens or closes the requested one and then resets the
 * rest.
 */
#include "ui/widgets/TabGroup.h"

#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabGroupElement.h"

namespace Rampart::UI::Widgets {

// A button's place in the list becomes its Index, which finds its panel and its neighbours. Empty
// entries still use up a number.
void TabGroup::Awake() {
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        if (TabButton* button = _tabButtons[i].Get()) {
            button->Init(*this, static_cast<int>(i));
        }
    }
}

void TabGroup::Start() {
    if (!_isCanBeInactive && !_tabButtons.empty()) {
        OnTabSelected(_tabButtons.front().Get());
    }
}

void TabGroup::OnEnable() {
    if (_isCanBeInactive || _activeTab) {
        return;
    }
    // The last tab is remembered apart from the active one, so it survives a panel closing itself.
    if (TabButton* last = _lastSelectedTab.Get()) {
        OnTabSelected(last);
    } else {
        ShowNextTab();
    }
}

void TabGroup::Init(std::vector<Engine::Ref<TabButton>> buttons,
                    std::vector<Engine::Ref<TabGroupElement>> panels) {
    _tabButtons = std::move(buttons);
    _elements = std::move(panels);
}

// Gives null for a tab with no matching panel, so there may be fewer panels than buttons.
TabGroupElement* TabGroup::PanelOf(const TabButton& button) const {
    if (button.Index < 0 || static_cast<size_t>(button.Index) >= _elements.size()) {
        return nullptr;
    }
    return _elements[static_cast<size_t>(button.Index)].Get();
}

void TabGroup::OnTabSelected(TabButton* button) {
    TabButton* open = _activeTab.Get();
    if (open != nullptr) {
        open->Deselect();
    }
    if (button == nullptr) {
        return;
    }
    // The clicked tab was already open: close it if the group may be empty, otherwise fall through
    // and select it again.
    if (button == open && _isCanBeInactive) {
        _activeTab.Reset();
        button->Deselect();
        if (TabGroupElement* panel = PanelOf(*button)) {
            panel->Hide();
        }
    } else {
        // The active tab changes before any panel hides, so a panel that reports OnPanelClosed
        // while hiding no longer matches the open tab and is ignored.
        _activeTab = button;
        _lastSelectedTab = button;
        button->Select();
        TabGroupElement* own = PanelOf(*button);
        for (const auto& reference : _elements) {
            TabGroupElement* panel = reference.Get();
            if (panel != nullptr && panel != own) {
                panel->Hide();
            }
        }
        if (own != nullptr) {
            own->Show();
        }
    }
    ResetTabs();
}

void TabGroup::ResetTabs() {
    TabButton* open = _activeTab.Get();
    for (const auto& reference : _tabButtons) {
        TabButton* button = reference.Get();
        if (button != nullptr && button != open) {
            button->Deselect();
        }
    }
}

void TabGroup::Open(int index) {
    const int count = static_cast<int>(_tabButtons.size());
    // The remainder of a negative index is negative, hence the added count: with four tabs, -1
    // becomes 3 and 4 becomes 0. The list must not be empty, which both callers check.
    OnTabSelected(_tabButtons[static_cast<size_t>(((index % count) + count) % count)].Get());
}

void TabGroup::ShowNextTab() {
    if (_tabButtons.empty()) {
        return;
    }
    const TabButton* open = _activeTab.Get();
    Open(open != nullptr ? open->Index + 1 : 0);
}

void TabGroup::ShowPreviousTab() {
    if (_tabButtons.empty()) {
        return;
    }
    const TabButton* open = _activeTab.Get();
    Open(open != nullptr ? open->Index - 1 : -1);
}

void TabGroup::OnPanelClosed(const TabGroupElement& panel) {
    TabButton* open = _activeTab.Get();
    // Only the open tab's own panel may clear the selection.
    if (open == nullptr || PanelOf(*open) != &panel) {
        return;
    }
    open->Deselect();
    _activeTab.Reset();
}

} // namespace Rampart::UI::Widgets
