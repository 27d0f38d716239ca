#pragma once
// `UnlockTilesButton`: the purchase of one more zone of the build grid on one side, shown
// beside that side of the open zone and following it on the screen every frame. It
// shows while the zone can still grow that way (a money button also hides while the
// tower has no attacking module: BlockUnlocking), is active while the money covers the
// zone's price, and writes that price. A click buys the zone (an advertisement button
// asks for the rewarded advertisement instead). It starts with the shop for each level,
// with the level's zone unlocker and the zone currency, and follows the unlocks, the
// currency and the tower's changes.

#include "battle/constructor/GridSide.h"
#include "battle/constructor/IShopView.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <memory>
#include <string>

namespace Engine {
class Canvas;
class RectTransform;
class Text;
} // namespace Engine
namespace Rampart::Battle::Tower {
class Tower;
}
namespace Corvane::Rampart::Core::Constructor {
class GridTilesUnlocker;
}
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}

namespace Rampart::UI::Constructor {

class UnlockTilesButton final : public Buttons::ButtonHandler,
                                public Corvane::Rampart::Core::Constructor::IShopView {
public:
    using ViewEvent = Core::Behaviours::Multicast<UnlockTilesButton, UnlockTilesButton&>;

    // Set in the editor.
    Corvane::Rampart::Core::Constructor::GridSide _gridSide =
        Corvane::Rampart::Core::Constructor::GridSide::Left;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Text> _priceTextBlocked;
    // Added to the side's world point.
    Engine::Vector3 _offset;
    Engine::Ref<Engine::Canvas> _canvas;
    bool IsForAds = false;

    bool IsShowing = false;
    // Raised after every refresh.
    ViewEvent ViewChanged;

    // Stores both, follows the unlocks and the currency, refreshes.
    void Init(std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> currency,
              Corvane::Rampart::Core::Constructor::GridTilesUnlocker& gridTilesUnlocker);
    bool IsHide() const { return _isHide; }
    void SetIsHide(bool hide);
    void UpdateView();

    // IShopView: the level's zone unlocker and its currency; the money buttons hide
    // with the unlocker's BlockUnlocking as the tower changes.
    void InitShop(const Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~UnlockTilesButton() override;

    std::string TypeName() const override { return "UnlockTilesButton"; }

private:
    void OnClick();
    void Unsubscribe();

    Engine::Ref<Corvane::Rampart::Core::Constructor::GridTilesUnlocker> _gridTilesUnlocker;
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> _currency;
    Engine::Ref<Battle::Tower::Tower> _tower;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isHide = false;
    bool _listening = false;
    int _unlockedSubscription = 0;
    int _currencySubscription = 0;
    int _towerSubscription = 0;
};

} // namespace Rampart::UI::Constructor
