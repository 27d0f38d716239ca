#pragma once
// The permanent upgrades' interface: the upgrade popup (UpgradePopup.h), opened from the
// build stage's upgrade button (ui/constructor/UpgradeTowerButton.h), with one
// `UpgradeButton` per upgrade slot, and the popup's code-made template
// (UpgradePopupTemplate.h).
//
// This folder uses the upgrade manager and its items (battle/upgrades), the level that
// owns the manager (battle/level), the popup framework (ui/popups), the button wrapper
// (ui/buttons), the result popups' looks (ui/results), the currency hub (meta/currency),
// the advertisements (app/ads) and the sound facade (app/sound). Main thread only.
//
// `UpgradeButton`: one slot's button: its title, the bonus of its level, the price of
// the next level ("MAX" at the top level) and whether it can be bought now (IsActive).
// The bonus reads "+{n}" for the additive modes and "+{n}%" for Multiplier, n the
// integer nearest to the bonus × `_buffMultiplier` (× 100 for the percentage), a half
// going to the even neighbour.
//
// A click while active plays UpgradeClick and calls the buy callback, once per double
// tap: a second click within DoubleTapSeconds (real time) of the last one that bought
// is ignored, so a hurried double tap never spends the gems of two levels.

#include "battle/upgrades/UpgradeItem.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Rampart::UI::Upgrades {

class UpgradeButton final : public Buttons::ButtonHandler {
public:
    // Real seconds within which a second click counts as the same tap.
    static constexpr double DoubleTapSeconds = 0.4;

    // Set in the editor.
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Engine::Text> _price;
    float _buffMultiplier = 1.0f;

    // Keeps a copy of the item and the callback, shows them, becomes active exactly when
    // `available`, and takes the click (the code's earlier click listeners go).
    void Init(const Battle::Upgrades::UpgradeItem& item, bool available, std::function<void()> buyUpgrade);
    // Title and bonus texts from the item.
    void BuildLabel();
    void OnClick();

    // The item shown; null before Init.
    const Battle::Upgrades::UpgradeItem* Item() const { return _data ? &*_data : nullptr; }
    // "+3" or "+20%"; empty for an item that cannot be labelled.
    static std::string ValueText(const Battle::Upgrades::UpgradeItem& item, float buffMultiplier);

    std::string TypeName() const override { return "UpgradeButton"; }

private:
    std::optional<Battle::Upgrades::UpgradeItem> _data;
    std::function<void()> _buyUpgradeCallback;
    std::optional<double> _lastBuyTime;
};

} // namespace Rampart::UI::Upgrades
