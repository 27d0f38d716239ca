#pragma once
// Context menu: the per-module actions of the build stage and the popups they lead to.
// `ModuleContextMenu` opens over a module of the player's tower that the player taps,
// `SellModulesButton` and `SellModulesPopup` sell every module at once (free, or at the
// advertisement's factor after a rewarded advertisement), `DuplicateModulePopup` offers
// to lift a freshly merged module to level 4 after a rewarded advertisement.
//
// This folder owns those components and their templates. It uses the engine's objects,
// input, camera, physics and UI toolkit, the build stage (battle/constructor: the shop
// through IShopHandler, the tower constructor, the lockers), the tower and its catalogue,
// the level's stage, the currencies, the advertisements, the save system and the sound
// player, and the popup framework and widgets of ui/. Main thread only.
//
// `ModuleContextMenu`: a world-space menu over the tapped module (its aim centre) with
// the module's level pips, the sell button with the money the sale pays and the upgrade
// button with the upgrade's price. While it is open the module is outlined and locked
// against dragging; tapping another module of the tower switches to it. It closes on its
// close button, on a press outside the interface that does not land on another module,
// when a drag starts, when a sale is made and when the level leaves the build stage.
// While its LockingHandler holds a locker (the tap placer while it places, the tutorial)
// it neither opens, switches nor closes; only the level leaving the build stage closes
// it then, as the fight locks every module for itself.
//
// Each action happens once per tap: after a sale or an upgrade the buttons ignore
// presses for `_actionCooldown` seconds of real time, so a double tap never sells twice
// or upgrades two levels. An upgrade is refused when the money does not cover its price
// or the module is at its maximum level, whatever the button shows. Sales and upgrades
// are on file at once (the shop and the tower constructor save them with the money).

#include "battle/constructor/IModuleContextMenu.h"
#include "battle/constructor/LockingHandler.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class SceneObject;
class Text;
} // namespace Engine
namespace Rampart::Battle::Tower {
class TowerPart;
class TowerPartGameEvent;
} // namespace Rampart::Battle::Tower
namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}
namespace Rampart::UI::Buttons {
class ButtonHandler;
}

namespace Rampart::UI::ContextMenu {

class ModuleContextMenu final : public Engine::Behaviour,
                                public Corvane::Rampart::Core::Constructor::IModuleContextMenu {
public:
    using TowerPart = Battle::Tower::TowerPart;
    using MenuEvent = Core::Behaviours::Multicast<ModuleContextMenu>;

    struct Events {
        Engine::UiEvent<> Opened;
        Engine::UiEvent<> Closed;
    };

    // Set in the editor: the canvas on a child of this object, which moves over the
    // tapped module.
    Engine::Ref<Engine::Canvas> _canvas;
    std::shared_ptr<Battle::Tower::TowerPartGameEvent> _towerPartClickedEvent;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Buttons::ButtonHandler> _sellButton;
    Engine::Ref<Buttons::ButtonHandler> _upgradeButton;
    Engine::Ref<Engine::Text> _sellPriceText;
    Engine::Ref<Engine::Text> _upgradePriceText;
    // Level pips, index 0 first.
    std::vector<Engine::Ref<Engine::SceneObject>> _lvlViews;
    Events _events;
    Engine::Ref<Corvane::Rampart::Core::Constructor::TowerConstructor> _towerConstructor;
    // Where the menu stands from the module's aim centre, in world units (in front of the
    // module, toward the build camera).
    Engine::Vector3 _offset{};
    // Real seconds after a sale or an upgrade during which presses are ignored.
    float _actionCooldown = 0.3f;

    // Raised each time the menu opens or switches to another module.
    MenuEvent Showed;

    // IModuleContextMenu.
    void Init(Corvane::Rampart::Core::Constructor::IShopHandler& shopHandler,
              std::shared_ptr<Currency> currency) override;
    Corvane::Rampart::Core::Constructor::LockingHandler& GetLockingHandler() override;
    void OnClose() override;

    bool IsShowing() const;
    // The module the menu is open for; null when closed.
    TowerPart* SelectedPart() const;

    // A tap on a module (its tap event).
    void OnTowerPartClicked(Engine::Ref<TowerPart> part);
    // A press outside the interface while the menu shows: closes it unless the press
    // lands on another module of the tower, whose own tap (switch) or drag (close)
    // decides.
    void OnBackdoorClicked();
    void OnSell();
    void OnUpgrade();
    // Refreshes the prices, pips and the upgrade button for the selected module.
    void UpdateView();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "ModuleContextMenu"; }

private:
    Corvane::Rampart::Core::Constructor::IShopHandler* ShopHandler() const;
    bool Locked() const;
    // Whether `part` is a module of the player's tower other than its core.
    bool IsSelectable(const TowerPart& part) const;
    void Open(TowerPart& part);
    // Closes whatever the lock says.
    void Hide();
    void ResetTowerPart();
    // The upgrade price of the part's level, when an upgrade is possible now.
    bool TryGetUpgradePrice(const TowerPart& part, int& price) const;
    // False while the last action's cooldown runs; otherwise starts a new one.
    bool TryBeginAction();
    void Unsubscribe();

    Engine::Ref<Engine::Component> _shopHandler;
    std::shared_ptr<Currency> _currency;
    std::unique_ptr<Corvane::Rampart::Core::Constructor::LockingHandler> _lockerHandler;
    Engine::Ref<TowerPart> _selectedPart;
    double _lastActionTime = -1.0e9;

    std::shared_ptr<Battle::Tower::TowerPartGameEvent> _followedEvent;
    Engine::UiListenerId _clickSubscription = 0;
    int _dragSubscription = 0;
};

} // namespace Rampart::UI::ContextMenu
