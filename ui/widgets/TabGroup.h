#pragma once
// `TabGroup`: a row of tabs and their panels, one panel per tab in the same order; at
// most one tab is open and only its panel shows. A group that may not be empty
// (`_isCanBeInactive` false) opens its first tab at start and keeps a tab open:
// clicking the open tab keeps it open; when enabled again it reopens the tab open
// last. A group that may be empty closes the open tab when it is clicked again.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Rampart::UI::Widgets {

class TabButton;
class TabGroupElement;

class TabGroup final : public Engine::Behaviour {
public:
    // Set in the editor.
    std::vector<Engine::Ref<TabButton>> _tabButtons;
    std::vector<Engine::Ref<TabGroupElement>> _elements;
    Engine::Color _tabIdleColor = Engine::Color::White();
    Engine::Color _tabActiveColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    bool _isCanBeInactive = false;

    // Replaces both lists; the buttons are not initialised again.
    void Init(std::vector<Engine::Ref<TabButton>> buttons, std::vector<Engine::Ref<TabGroupElement>> panels);
    // Opens `button`'s tab (or closes it, see above); null only closes the open tab.
    void OnTabSelected(TabButton* button);
    // The tab after the open one, wrapping; the first when none is open.
    void ShowNextTab();
    // The tab before the open one, wrapping; the last when none is open.
    void ShowPreviousTab();
    // Paints every tab but the open one idle and deselects it.
    void ResetTabs();
    // The open tab's panel was closed from inside: no tab is open any more.
    void OnPanelClosed(const TabGroupElement& panel);

    TabButton* ActiveTab() const { return _activeTab.Get(); }
    Engine::Color TabIdleColor() const { return _tabIdleColor; }
    Engine::Color TabActiveColor() const { return _tabActiveColor; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    std::string TypeName() const override { return "TabGroup"; }

private:
    void Open(int index);
    TabGroupElement* PanelOf(const TabButton& button) const;

    Engine::Ref<TabButton> _activeTab;
    Engine::Ref<TabButton> _lastSelectedTab;
};

} // namespace Rampart::UI::Widgets
