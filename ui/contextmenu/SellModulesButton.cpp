/*
 * Ties a button to a tower and a shop, and opens a popup on a click. InitShop takes the tower from
 * the shop controller and passes both to Init, which subscribes to the tower's change event and
 * refreshes the button. Tower and shop are held as references and looked up again at each use,
 * with null handled each time.
 */
#include "ui/contextmenu/SellModulesButton.h"

#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/IShopHandler.h"
#include "battle/tower/Tower.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "ui/contextmenu/SellModulesPopup.h"
#include "ui/popups/GameScreen.h"

namespace Rampart::UI::ContextMenu {

using Corvane::Rampart::Core::Constructor::IShopHandler;

void SellModulesButton::Init(Battle::Tower::Tower& tower, IShopHandler& shopHandler) {
    // The cast comes before any state changes, so a refused call leaves the former tower, shop and
    // subscription in place.
    auto* shop = dynamic_cast<Engine::Component*>(&shopHandler);
    if (shop == nullptr) {
        Engine::ContractFailed(
            "SellModulesButton '{}': Init refused: the shop handler is the shop, a component", Name());
        return;
    }
    // Must run while _tower still points to the old tower, because the subscription id belongs to
    // that tower's event.
    Unsubscribe();
    _tower = tower;
    _shopHandler = Engine::Ref<Engine::Component>(shop);
    _towerChangedSubscription = tower.TowerChanged.Subscribe([this] { UpdateView(); });
    UpdateView();
}

void SellModulesButton::InitShop(
    const Battle::Constructor::ConstructorShopConfig&,
    Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) {
    Battle::Tower::Tower* tower = shopController.Tower();
    if (tower == nullptr) {
        Engine::Log::Error("SellModulesButton '{}': the shop started with no tower; the button stays off",
                           Name());
        SetIsActive(false);
        return;
    }
    Init(*tower, shopController);
}

IShopHandler* SellModulesButton::ShopHandler() const {
    return dynamic_cast<IShopHandler*>(_shopHandler.Get());
}

void SellModulesButton::Start() {
    // Keeps a repeated Start from adding a second listener, which would open the popup twice per
    // click.
    if (!_listening) {
        _listening = true;
        ClickAddListener([this] { OpenSellPopup(); });
    }
}

void SellModulesButton::UpdateView() {
    const Battle::Tower::Tower* tower = _tower.Get();
    SetIsActive(tower != nullptr && tower->HadBoughtBlocks());
}

void SellModulesButton::OpenSellPopup() {
    Popups::GameScreen* screen = Popups::GameScreen::Instance();
    if (!IsActive() || screen == nullptr || ShopHandler() == nullptr) {
        return;
    }
    // The setup lambda captures the reference rather than a raw pointer, so the shop is looked up
    // when the popup is set up.
    const Engine::Ref<Engine::Component> shopRef = _shopHandler;
    screen->OpenPopup<SellModulesPopup>(
        [shopRef](SellModulesPopup& popup) {
            if (auto* shop = dynamic_cast<IShopHandler*>(shopRef.Get())) {
                popup.Initialize(*shop);
            }
        },
        {}, false);
}

void SellModulesButton::Unsubscribe() {
    if (Battle::Tower::Tower* tower = _tower.Get()) {
        tower->TowerChanged.Unsubscribe(_towerChangedSubscription);
    }
    _towerChangedSubscription = 0;
}

void SellModulesButton::OnDisable() {
    Unsubscribe();
}

SellModulesButton::~SellModulesButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::ContextMenu
