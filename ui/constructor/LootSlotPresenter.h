#pragma once
// `LootSlotPresenter`: one slot of the build stage's loot-box bar. It shows the slot as
// it is: an empty plate; a box with its running timer and the open-now button (a
// rewarded advertisement) while it waits, or the open button once it may open; or the
// block its box gave, with the block's icon and level ("等级 2"). A tap selects the
// block for tap placement (the shop's selection, ILootSlotHandler::Select), a held drag
// takes it out onto the grid (ILootSlotHandler::Create).
//
// The slot is the loot-box manager's: the presenter follows the slot's StateChanged from
// Init until it is bound anew or destroyed, and re-announces each change as
// SlotStateChanged. It holds the manager by reference and touches the slot only while
// the manager lives. Main thread only.

#include "battle/constructor/ISelectableModule.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"
#include "meta/lootbox/LootBoxSlot.h"

#include <string>

namespace Engine {
class Button;
class SceneObject;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core::LootBox {
class ILootSlotHandler;
}
namespace Rampart::UI::Widgets {
class InputActionHandler;
class TimerView;
} // namespace Rampart::UI::Widgets

namespace Rampart::UI::Constructor {

class LootSlotPresenter final : public Engine::Behaviour,
                                public Corvane::Rampart::Core::Constructor::ISelectableModule {
public:
    using Slot = Corvane::Rampart::Core::LootBox::LootBoxSlot;
    using PresenterEvent = Core::Behaviours::Multicast<LootSlotPresenter, LootSlotPresenter&>;

    // Set in the builder.
    Engine::Ref<Widgets::TimerView> _timerView;
    Engine::Ref<Widgets::InputActionHandler> _inputActionHandler;
    Engine::Ref<Engine::SceneObject> _highlighter;
    // The box, shown while the slot holds one.
    Engine::Ref<Engine::SceneObject> _lootBoxView;
    // The plate a block or nothing sits on.
    Engine::Ref<Engine::SceneObject> _itemSlotView;
    // On the plate: the block, or the empty mark.
    Engine::Ref<Engine::SceneObject> _blockSlotItemView;
    Engine::Ref<Engine::SceneObject> _blockSlotEmptyView;
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Button> _openNowButton;
    // The block's icon is drawn under this object.
    Engine::Ref<Engine::SceneObject> _icon;
    Engine::Ref<Engine::Text> _levelField;

    // Raised with this presenter after each state write of its slot, once the view shows it.
    PresenterEvent SlotStateChanged;

    // Binds the slot of `handler` (a component, the loot-box manager): writes the view's
    // place into it, follows its states and shows it. Refused (a broken contract) for a
    // handler that is not a component.
    void Init(Corvane::Rampart::Core::LootBox::ILootSlotHandler& handler, Slot& slot);
    // The bound slot; null before Init and once the manager is gone.
    Slot* BoundSlot() const;

    // The buttons and gestures.
    void OpenLootBox();
    void OpenNowLootBox();
    void OnClicked();
    void OnDragStarted();

    // ISelectableModule: the slot's block while it holds one.
    ::Rampart::Battle::Tower::BlockConfig* BlockConfig() const override;
    int Level() const override;
    // A block out of a box is paid for.
    Corvane::Rampart::Core::Constructor::PlacementPayment Payment() const override {
        return Corvane::Rampart::Core::Constructor::PlacementPayment::Free;
    }
    void Select() override;
    void UnSelect() override;

    // Follows the buttons and the gestures.
    void Start() override;
    // While the box waits, the timer shows the time left.
    void Update() override;
    void OnDestroy() override;
    ~LootSlotPresenter() override;

    std::string TypeName() const override { return "LootSlotPresenter"; }

private:
    void UpdateView();
    void ShowTime();
    void ShowBlock();
    void Unbind();
    Corvane::Rampart::Core::LootBox::ILootSlotHandler* Handler() const;
    // The centre of this view on the screen, in picture pixels.
    Engine::Vector2 ScreenPosition() const;

    Engine::Ref<Engine::Component> _handler;
    Slot* _slot = nullptr;
    int _stateSubscription = 0;
    // The block whose icon is drawn now; none drawn while Level is 0.
    ::Rampart::Battle::Tower::BlockInfo _shownBlock{::Rampart::Battle::Tower::BlockType::Gun, 0};
    // The whole seconds the timer shows; -1 for none yet.
    long long _shownSeconds = -1;
    Engine::UiListenerId _clickedListener{};
    Engine::UiListenerId _dragListener{};
    Engine::UiListenerId _openListener{};
    Engine::UiListenerId _openNowListener{};
};

} // namespace Rampart::UI::Constructor
