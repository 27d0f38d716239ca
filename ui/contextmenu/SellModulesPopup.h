#pragma once
// `SellModulesPopup`: sells every module of the tower but the core, for the free amount
// or, after a rewarded advertisement, for the advertisement's amount; both amounts show
// as the shop reckons them (IShopHandler). Opened by SellModulesButton, which gives it
// the shop (Initialize).
//
// One sale only: a second tap, a tap while the advertisement is pending and an
// advertisement granted after the popup has closed sell nothing; the buttons stay off
// while it is pending and come back when it is cancelled or none is available. A sale
// closes the popup; the shop writes it to file with the money at once.

#include "engine/objects/Ref.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core::Constructor {
class IShopHandler;
}

namespace Rampart::UI::ContextMenu {

class SellModulesPopup final : public Popups::Popup {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _freeSellIncomeField;
    Engine::Ref<Engine::Text> _adsSellIncomeField;
    Engine::Ref<Engine::Button> _sellButton;
    Engine::Ref<Engine::Button> _sellAdsButton;

    // Keeps the shop (a component, by reference), shows both amounts and reports the
    // advertisement's offer.
    void Initialize(Corvane::Rampart::Core::Constructor::IShopHandler& shopHandler);

    // The free sale, then the popup closes.
    void SellBlocks();
    // The rewarded advertisement; its success sells at the advertisement's factor and
    // closes the popup.
    void SellAllBlocksAds();

    bool IsAdPending() const { return _adPending; }

    std::string TypeName() const override { return "SellModulesPopup"; }

protected:
    void OnAwake() override;
    void OnStart() override {}

private:
    Corvane::Rampart::Core::Constructor::IShopHandler* ShopHandler() const;
    bool CanChoose() const { return !_chosen && !_adPending && !IsClosed(); }
    void SetButtonsInteractable(bool interactable);

    Engine::Ref<Engine::Component> _shopHandler;
    bool _chosen = false;
    bool _adPending = false;
};

} // namespace Rampart::UI::ContextMenu
