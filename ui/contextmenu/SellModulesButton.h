#pragma once
// `SellModulesButton`: the build stage's button that opens the sell popup
// (SellModulesPopup.h), which sells every module of the tower but the core at once. It
// is active exactly while the tower holds a module besides its core. The block shop
// starts it for each level (IShopView) with the shop's tower and itself.

#include "battle/constructor/IShopView.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <string>

namespace Rampart::Battle::Tower {
class Tower;
}
namespace Corvane::Rampart::Core::Constructor {
class IShopHandler;
}

namespace Rampart::UI::ContextMenu {

class SellModulesButton final : public Buttons::ButtonHandler,
                                public Corvane::Rampart::Core::Constructor::IShopView {
public:
    // Stores both (the shop, a component, by reference), follows the tower's changes and
    // refreshes once. Refused (a broken contract) for a shop that is not a component.
    void Init(Battle::Tower::Tower& tower, Corvane::Rampart::Core::Constructor::IShopHandler& shopHandler);
    void UpdateView();
    // Opens the sell popup with the shop, the backdrop tap closing it.
    void OpenSellPopup();

    // IShopView: Init with the shop's tower and the shop.
    void InitShop(const Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void Start() override;
    void OnDisable() override;
    // Also here: a component whose object never woke hears no OnDisable.
    ~SellModulesButton() override;

    std::string TypeName() const override { return "SellModulesButton"; }

private:
    Corvane::Rampart::Core::Constructor::IShopHandler* ShopHandler() const;
    void Unsubscribe();

    Engine::Ref<Battle::Tower::Tower> _tower;
    Engine::Ref<Engine::Component> _shopHandler;
    int _towerChangedSubscription = 0;
    bool _listening = false;
};

} // namespace Rampart::UI::ContextMenu
