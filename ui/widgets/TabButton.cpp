/*
 * Handles one tab's pointer events, colour and selected state. A click only reports to the group,
 * which then calls Select and Deselect on its tabs.
 */
#include "ui/widgets/TabButton.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPointerEvents.h"
#include "ui/widgets/TabGroup.h"

namespace Rampart::UI::Widgets {

void TabButton::Awake() {
    Engine::UiPointerEvents::EnsureInstalled();
}

void TabButton::Init(TabGroup& tabGroup, int index) {
    _tabGroup = &tabGroup;
    Index = index;
    SetColor(tabGroup.TabIdleColor());
}

Engine::Image* TabButton::Background() {
    // Looked up on first use and again whenever the reference is empty, so colours can be set
    // before Awake.
    if (!_background) {
        _background = GetSceneObject().GetComponent<Engine::Image>();
    }
    return _background.Get();
}

void TabButton::SetColor(Engine::Color color) {
    if (Engine::Image* background = Background()) {
        background->SetColor(color);
    }
}

// The flag is set before the event, so listeners already see the new state. Without a group only
// the colour is left alone.
void TabButton::Select() {
    if (auto* group = _tabGroup.Get()) {
        SetColor(group->TabActiveColor());
    }
    _isSelected = true;
    _onTabSelected.Invoke();
}

// Raises the event even if the tab was already closed, which happens whenever the group resets its
// tabs.
void TabButton::Deselect() {
    if (auto* group = _tabGroup.Get()) {
        SetColor(group->TabIdleColor());
    }
    _isSelected = false;
    _onTabDeselected.Invoke();
}

void TabButton::OnPointerClick(const Engine::PointerEventData& eventData) {
    (void)eventData;
    if (auto* group = _tabGroup.Get()) {
        group->OnTabSelected(this);
    }
}

void TabButton::OnPointerEnter(const Engine::PointerEventData& eventData) {
    (void)eventData;
    _onTabEnter.Invoke();
}

void TabButton::OnPointerExit(const Engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isSelected) {
        _onTabExit.Invoke();
    }
}

} // namespace Rampart::UI::Widgets
