#pragma once
// `ShopLayoutHandler`: the shop strip's layout switch for the loot-box slot bar. While
// any slot holds a box the bar shows and the strip's pages take the first preset (the
// narrower cells that leave the bar its room); otherwise the bar hides and the pages
// take the second. Applying a preset sets the cell size and the child alignment of the
// grid layout of every page under `_content`. It starts with the shop for each level,
// lays out once and again on every change of a slot's state.

#include "battle/constructor/IShopView.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace Engine {
class RectTransform;
}

namespace Rampart::UI::Constructor {

class ShopLayoutHandler final : public Engine::Behaviour,
                                public Corvane::Rampart::Core::Constructor::IShopView {
public:
    struct Preset {
        Engine::Vector2 CellSize{100.0f, 100.0f};
        Engine::TextAlignment Anchor = Engine::TextAlignment::MiddleCenter;
    };

    // Set in the editor.
    // Its children are the strip's pages.
    Engine::Ref<Engine::RectTransform> _content;
    // The bar (an ILootSlotsBar component); empty for a strip without one.
    Engine::Ref<Engine::Component> _lootSlotsHandler;
    // 0 while loot boxes show, 1 otherwise.
    std::array<Preset, 2> _presets{};

    // Follows the bar and lays out once.
    void Init();
    void UpdateLayout();
    // The preset the strip has now: 0 with boxes in the bar, 1 without.
    int AppliedPreset() const { return _appliedPreset; }

    // IShopView: Init.
    void InitShop(const Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void OnDestroy() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~ShopLayoutHandler() override;

    std::string TypeName() const override { return "ShopLayoutHandler"; }

private:
    void Unsubscribe();
    void ApplyPreset(const Preset& preset);

    Engine::Ref<Engine::Component> _followedBar;
    int _slotSubscription = 0;
    int _appliedPreset = -1;
};

} // namespace Rampart::UI::Constructor
