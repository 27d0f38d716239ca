/*
 * Runs the menu that opens over a tapped module in the build stage and lets the player upgrade or
 * sell it. A tap event passes the selection checks and reaches Open, which locks and outlines the
 * module, fills the view and shows the canvas; each way out goes through ResetTowerPart, which
 * undoes the outline and, in the build stage, the lock. The canvas being enabled is what counts as
 * showing. Init supplies the shop and the currency, and without them selling or upgrading is
 * blocked. Closing by the player respects the menu's lock, while leaving the build stage or
 * selling hides it regardless.
 */
#include "ui/contextmenu/ModuleContextMenu.h"

#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/DragManager.h"
#include "battle/constructor/IShopHandler.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/level/Level.h"
#include "battle/tower/BlockPreset.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartGameEvent.h"
#include "combat/damage/DamageableLight.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointerEvents.h"
#include "meta/currency/Currency.h"
#include "ui/buttons/ButtonHandler.h"

#include <algorithm>
#include <string>

namespace Rampart::UI::ContextMenu {

using Corvane::Rampart::Core::Constructor::DragManager;
using Corvane::Rampart::Core::Constructor::IShopHandler;
using Corvane::Rampart::Core::Constructor::LockingHandler;

namespace {

// Whether the current level, if any, is in its build stage.
bool InBuildStage() {
    const Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    // No level at all counts as the build stage, so the menu also works in a scene without one.
    return level == nullptr || level->CurrentStage() == ::LevelStage::Constructor;
}

} // namespace

void ModuleContextMenu::Start() {
    // At the start rather than on waking: a level built outside a construction scope
    // wakes its objects before the builder has set their fields.
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(false);
    }
    const Engine::Ref<ModuleContextMenu> self(*this);
    if (Engine::Button* close = _closeButton.Get()) {
        close->OnClick.AddListener([self] {
            if (ModuleContextMenu* menu = self.Get()) {
                menu->OnClose();
            }
        });
    }
    if (Buttons::ButtonHandler* sell = _sellButton.Get()) {
        sell->ClickAddListener([self] {
            if (ModuleContextMenu* menu = self.Get()) {
                menu->OnSell();
            }
        });
    }
    if (Buttons::ButtonHandler* upgrade = _upgradeButton.Get()) {
        upgrade->ClickAddListener([self] {
            if (ModuleContextMenu* menu = self.Get()) {
                menu->OnUpgrade();
            }
        });
    }
    // Dropping earlier subscriptions first keeps a repeated Start from handling each tap or drag
    // twice.
    Unsubscribe();
    if (_towerPartClickedEvent) {
        // The event actually subscribed to is remembered, so Unsubscribe leaves that one even if
        // the public field is given another event later.
        _followedEvent = _towerPartClickedEvent;
        _clickSubscription = _followedEvent->AddListener([self](Engine::Ref<TowerPart> part) {
            if (ModuleContextMenu* menu = self.Get()) {
                menu->OnTowerPartClicked(part);
            }
        });
    }
    // A module picked up leaves the menu: it may be the one the menu is open for, or it
    // may land where the menu stands.
    _dragSubscription =
        DragManager::DragStarted.Subscribe([self](const Engine::Ref<DragManager::DragObject>&) {
            if (ModuleContextMenu* menu = self.Get()) {
                menu->OnClose();
            }
        });
}

void ModuleContextMenu::OnDestroy() {
    // Releases the module while the menu still knows it; otherwise it would stay outlined and
    // locked with nobody to free it.
    ResetTowerPart();
    Unsubscribe();
}

void ModuleContextMenu::Unsubscribe() {
    if (_followedEvent) {
        _followedEvent->RemoveListener(_clickSubscription);
    }
    _followedEvent.reset();
    _clickSubscription = 0;
    DragManager::DragStarted.Unsubscribe(_dragSubscription);
    _dragSubscription = 0;
}

// The shop is held as a Ref to a component, so a handler that is not one is refused, and the
// earlier shop and currency then stay in place. An open menu is not refreshed here; the new values
// show at the next UpdateView.
void ModuleContextMenu::Init(IShopHandler& shopHandler, std::shared_ptr<Currency> currency) {
    auto* component = dynamic_cast<Engine::Component*>(&shopHandler);
    if (component == nullptr) {
        Engine::ContractFailed(
            "ModuleContextMenu '{}': Init refused: the shop handler is the shop, a component", Name());
        return;
    }
    _shopHandler = Engine::Ref<Engine::Component>(component);
    _currency = std::move(currency);
}

// Null before Init and once the shop has been destroyed, so callers test it each time.
IShopHandler* ModuleContextMenu::ShopHandler() const {
    return dynamic_cast<IShopHandler*>(_shopHandler.Get());
}

// Made on first request; until then Locked answers false without creating one.
LockingHandler& ModuleContextMenu::GetLockingHandler() {
    if (!_lockerHandler) {
        _lockerHandler = std::make_unique<LockingHandler>();
    }
    return *_lockerHandler;
}

bool ModuleContextMenu::Locked() const {
    return _lockerHandler && _lockerHandler->Locked();
}

bool ModuleContextMenu::IsShowing() const {
    const Engine::Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->IsEnabled();
}

ModuleContextMenu::TowerPart* ModuleContextMenu::SelectedPart() const {
    return _selectedPart.Get();
}

bool ModuleContextMenu::IsSelectable(const TowerPart& part) const {
    // The main part can be neither sold nor upgraded from this menu.
    if (part.IsMainPart()) {
        return false;
    }
    const Corvane::Rampart::Core::Constructor::TowerConstructor* constructor = _towerConstructor.Get();
    const Battle::Tower::Tower* tower = constructor != nullptr ? constructor->_tower.Get() : nullptr;
    if (tower == nullptr) {
        return false;
    }
    // Enemy towers are made of the same modules, with the same tap event.
    const auto& parts = tower->TowerParts();
    // Compares addresses: the part must be this very object in the constructor's tower, not one of
    // the same kind.
    return std::any_of(parts.begin(), parts.end(),
                       [&part](const Engine::Ref<TowerPart>& ref) { return ref.Get() == &part; });
}

void ModuleContextMenu::OnTowerPartClicked(Engine::Ref<TowerPart> part) {
    TowerPart* tapped = part.Get();
    // A tap on the module already selected is ignored, so it does not replay the sound or raise
    // the opening events again.
    if (tapped == nullptr || Locked() || tapped == _selectedPart.Get() || !InBuildStage() ||
        !IsSelectable(*tapped)) {
        return;
    }
    Open(*tapped);
}

void ModuleContextMenu::Open(TowerPart& part) {
    // Frees the previous module when the menu moves straight from one to another. The closing
    // event is not raised in that case.
    ResetTowerPart();
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
    _selectedPart = Engine::Ref<TowerPart>(part);
    part.SetIsLock(true);
    if (auto* block = part.Constructor()) {
        block->ShowOutline(true);
    }
    // Needs the selection set above, since it returns at once without one. The canvas is enabled
    // only after the texts and position are set, so the menu never appears with the last module's
    // values.
    UpdateView();
    const Combat::Damage::DamageableLight* damageable = part.Damageable();
    // The damageable body's centre is preferred; a part without one uses its transform's position.
    const Engine::Vector3 centre =
        damageable != nullptr ? damageable->CenterBody().Position() : part.GetTransform().Position();
    // The menu's object carries the canvas as a child: a canvas at the root of its
    // hierarchy lays its own rect out, so the menu moves its parent.
    GetTransform().SetPosition(centre + _offset);
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(true);
    }
    _events.Opened.Invoke();
    Showed.Raise();
}

void ModuleContextMenu::ResetTowerPart() {
    TowerPart* part = _selectedPart.Get();
    // Cleared before the part is touched and even if the part is already destroyed, so the menu
    // never keeps a dead selection.
    _selectedPart.Reset();
    if (part == nullptr) {
        return;
    }
    if (auto* block = part->Constructor()) {
        block->ShowOutline(false);
    }
    // Out of the build stage the fight holds every module locked; it is not the menu's
    // to free.
    if (InBuildStage()) {
        part->SetIsLock(false);
    }
}

void ModuleContextMenu::OnClose() {
    if (Locked()) {
        return;
    }
    Hide();
}

// Ignores the lock, unlike OnClose. The guard makes repeated calls harmless: the closing event is
// raised only if the menu was showing or still had a module.
void ModuleContextMenu::Hide() {
    if (!IsShowing() && _selectedPart.Get() == nullptr) {
        return;
    }
    ResetTowerPart();
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(false);
    }
    _events.Closed.Invoke();
}

void ModuleContextMenu::OnBackdoorClicked() {
    if (Locked()) {
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera != nullptr) {
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(pointer.x, pointer.y, 0.0f)),
                                     hit) &&
            hit.Transform != nullptr) {
            const TowerPart* part = hit.Transform->GetSceneObject().GetComponentInParent<TowerPart>();
            // A tap on another selectable module keeps the menu open, leaving that module's own
            // tap event to move it there. Anything else closes it: empty space, an enemy module,
            // the core or the selected module itself.
            if (part != nullptr && part != _selectedPart.Get() && IsSelectable(*part)) {
                return;
            }
        }
    }
    OnClose();
}

void ModuleContextMenu::Update() {
    if (!IsShowing()) {
        return;
    }
    // Checked every frame, so the menu goes as soon as the build stage ends, even while it is
    // locked.
    if (!InBuildStage()) {
        Hide();
        return;
    }
    // Taps over the interface are left to the buttons there, so pressing one does not also count
    // as a tap outside.
    if (Engine::Input::GetMouseButtonDown(0) && !Engine::UiPointerEvents::IsPointerOverUi()) {
        OnBackdoorClicked();
    }
}

// False when the part has no preset, the configuration turns context menu upgrades off, or the
// part is at its last level, such as 3 of 3. `price` is written only on success.
bool ModuleContextMenu::TryGetUpgradePrice(const TowerPart& part, int& price) const {
    const Battle::Tower::BlockPreset* preset = part.BlockPreset();
    if (preset == nullptr || !Battle::Tower::ConstructorConfig::Instance().UpgradeFromContextMenu ||
        part.Level() >= part.MaxLevel()) {
        return false;
    }
    price = preset->Price;
    return true;
}

void ModuleContextMenu::UpdateView() {
    const TowerPart* part = _selectedPart.Get();
    if (part == nullptr) {
        return;
    }
    const IShopHandler* shop = ShopHandler();
    if (Engine::Text* sell = _sellPriceText.Get()) {
        sell->SetText(std::to_string(shop != nullptr ? shop->GetSellPriceForPart(*part) : 0));
    }
    // Without a shop (a level scene that has none) nothing can be sold.
    if (Buttons::ButtonHandler* sell = _sellButton.Get()) {
        sell->SetIsActive(shop != nullptr);
    }
    const Battle::Tower::BlockPreset* preset = part->BlockPreset();
    if (Engine::Text* upgrade = _upgradePriceText.Get()) {
        upgrade->SetText(std::to_string(preset != nullptr ? preset->Price : 0));
    }
    const int level = part->Level();
    for (std::size_t i = 0; i < _lvlViews.size(); ++i) {
        if (Engine::SceneObject* pip = _lvlViews[i].Get()) {
            // At level 2 the pips at index 0 and 1 are lit and the rest go dark.
            pip->SetActive(static_cast<int>(i) < level);
        }
    }
    if (Buttons::ButtonHandler* upgrade = _upgradeButton.Get()) {
        int price = 0;
        const bool offered = TryGetUpgradePrice(*part, price);
        // Money equal to the price is enough. An upgrade on offer but too dear stays visible and
        // blocked, while one that is not on offer hides the whole button.
        upgrade->SetIsActive(offered && _currency != nullptr && _currency->Count() >= price);
        upgrade->GetSceneObject().SetActive(offered);
    }
}

// Upgrade and sale share one cooldown, so a quick tap on one after the other is dropped as well.
// With a cooldown of half a second, an action at 10.0 blocks one at 10.4 but not one at 10.6.
// Unscaled time keeps it running while game time is slowed or stopped, and a refused tap does not
// extend it.
bool ModuleContextMenu::TryBeginAction() {
    const double now = Engine::Time::UnscaledTime();
    if (now - _lastActionTime < static_cast<double>(_actionCooldown)) {
        return false;
    }
    _lastActionTime = now;
    return true;
}

void ModuleContextMenu::OnUpgrade() {
    TowerPart* part = _selectedPart.Get();
    Corvane::Rampart::Core::Constructor::TowerConstructor* constructor = _towerConstructor.Get();
    int price = 0;
    if (part == nullptr || constructor == nullptr || part->Constructor() == nullptr ||
        !TryGetUpgradePrice(*part, price)) {
        return;
    }
    // The money is checked again here because it can change after the button was last refreshed;
    // the refresh then blocks the button.
    if (_currency == nullptr || _currency->Count() < price) {
        Engine::Log::Info("ModuleContextMenu: the upgrade of '{}' costs {}, more than the money holds",
                          part->Name(), price);
        UpdateView();
        return;
    }
    if (!TryBeginAction()) {
        return;
    }
    // Paid before the upgrade, because the save made during it must already hold the reduced
    // money.
    _currency->Add(-price);
    // The tower constructor saves the raised module with the money as the merge is
    // announced.
    constructor->UpgradeModule(part->Constructor());
    // The menu stays open on the raised module, so its pips, prices and buttons are brought up to
    // date for the next upgrade.
    UpdateView();
}

void ModuleContextMenu::OnSell() {
    TowerPart* part = _selectedPart.Get();
    IShopHandler* shop = ShopHandler();
    // TryBeginAction stands last so that a tap refused for another reason does not start the
    // cooldown.
    if (part == nullptr || shop == nullptr || part->IsMainPart() || !TryBeginAction()) {
        return;
    }
    // The module goes with the sale; the menu lets go of it first.
    ResetTowerPart();
    shop->SellTowerPart(*part);
    // The selection is already empty here, but the canvas is still enabled, so Hide passes its
    // guard, switches it off and raises the closing event.
    Hide();
}

} // namespace Rampart::UI::ContextMenu
