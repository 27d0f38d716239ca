#pragma once
// Constructor interface: the controls of the build stage around the block shop (the
// paged shop strip and its buttons, the strip's gesture reader and layout switch, the
// loot-box bar and its slots, the start-fight, restore and zone buttons) and the module icons they draw. The block shop
// itself is battle/constructor's; these pieces start with it for each level
// (IShopView) and reach the level, its tower and its constructor through it.
//
// This folder owns those components and the builders of their looks. It uses the
// engine's UI toolkit (images, texts, buttons, pointer events, page snap, layout
// groups), the button wrapper (ui/buttons), the block shop, tower constructor and zone
// unlocker (battle/constructor), the catalogue and the tower (battle/tower), the level
// (battle/level), the currencies (meta/currency), the loot-box slots and their manager
// (meta/lootbox, battle/context), advertisements and sound (app).
// Main thread only.
//
// `ShopModuleButton`: one offered kind on the strip: its icon, name and level, its price
// label, and, with copy prices, the copies left ("x2") or "MAX" once every copy stands.
// It follows the shop currency's count and the kind's module count, and shows whether a
// module may leave it now (a lock over it when not). A press on a button that may let a
// module out arms the strip's gesture (the strip then tells a tap from a drag); a click
// also buys the next copy when none is left and the money is there. It is the item that
// the shop selects for tap placement (always level 1).

#include "battle/constructor/ISelectableModule.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine
namespace Rampart::Battle::Constructor {
struct ConstructorShopConfig;
}
namespace Rampart::Battle::Tower {
class BlockConfig;
class BlockPreset;
} // namespace Rampart::Battle::Tower

namespace Rampart::UI::Constructor {

class ShopModuleButton final : public Buttons::ButtonHandler,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerClickHandler,
                               public Corvane::Rampart::Core::Constructor::ISelectableModule {
public:
    using Callback = std::function<void(ShopModuleButton&)>;

    // Set in the template.
    // The icon's object: the kind's icon is drawn under it.
    Engine::Ref<Engine::SceneObject> _image;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::SceneObject> _leftPartsGo;
    Engine::Ref<Engine::Text> _leftPartsText;
    Engine::Ref<Engine::SceneObject> _costSceneNode;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::SceneObject> _highlighter;
    // Shown while no module may leave the button.
    Engine::Ref<Engine::SceneObject> _lockMark;

    // Set by the tutorial: a blocked button takes no press.
    bool Blocked = false;

    // Binds the button to the kind: follows the currency and the kind's count, takes
    // the preset, adds the copy purchase to its click and draws the view. `config` and
    // `blockConfig` are assets of the run.
    void Init(const Battle::Constructor::ConstructorShopConfig& config,
              Battle::Tower::BlockConfig& blockConfig, Callback onDown, Callback onUp);

    // ISelectableModule.
    Battle::Tower::BlockConfig* BlockConfig() const override { return _blockConfig; }
    int Level() const override { return 1; }
    Corvane::Rampart::Core::Constructor::PlacementPayment Payment() const override {
        return Corvane::Rampart::Core::Constructor::PlacementPayment::Shop;
    }
    void Select() override;
    void UnSelect() override;

    // The kind's preset at the saved progress level, taken at Init; null before.
    Battle::Tower::BlockPreset* BlockPreset() const { return _blockPreset; }
    // Whether a module may leave the button now (the shop's rule).
    bool CanSpawnBlock() const;
    // Name, level, price or copies, and whether it is active.
    void UpdateView();
    // The click: with copy prices and no copy left, buys the next one when it can be
    // paid; otherwise nothing.
    void BuyExtraBlock();

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~ShopModuleButton() override;

    std::string TypeName() const override { return "ShopModuleButton"; }

private:
    void Unsubscribe();
    void ShowLock();

    const Battle::Constructor::ConstructorShopConfig* _config = nullptr;
    Battle::Tower::BlockConfig* _blockConfig = nullptr;
    Battle::Tower::BlockPreset* _blockPreset = nullptr;
    Callback _onDown;
    Callback _onUp;
    int _currencySubscription = 0;
    int _countSubscription = 0;
};

} // namespace Rampart::UI::Constructor
