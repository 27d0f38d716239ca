#pragma once
// `TabButton`: one tab of a `TabGroup`. A click asks the group to open it; the group
// paints its background in the active or the idle colour as it opens and closes it.
// Pointer enter raises `_onTabEnter`; pointer exit raises `_onTabExit` unless the tab
// is open.

#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Image;
}

namespace Rampart::UI::Widgets {

class TabGroup;

class TabButton final : public Engine::Behaviour,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    // Set in the editor.
    Engine::UiEvent<> _onTabEnter;
    Engine::UiEvent<> _onTabExit;
    Engine::UiEvent<> _onTabSelected;
    Engine::UiEvent<> _onTabDeselected;
    // Looked up on this object when not set.
    Engine::Ref<Engine::Image> _background;

    int Index = 0;

    // Keeps the group and the index, and paints the idle colour.
    void Init(TabGroup& tabGroup, int index);
    void Select();
    void Deselect();
    bool IsSelected() const { return _isSelected; }
    void SetColor(Engine::Color color);
    Engine::Image* Background();

    void Awake() override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "TabButton"; }

private:
    bool _isSelected = false;
    Engine::Ref<TabGroup> _tabGroup;
};

} // namespace Rampart::UI::Widgets
