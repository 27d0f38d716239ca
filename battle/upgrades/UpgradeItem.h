#pragma once
// Permanent upgrades: tower-wide bonuses bought with gems level by level, each turned
// into one buff for good of the tower buff manager.
//
// This folder owns the upgrade items and the level's upgrade manager (UpgradeManager.h,
// which tells what else it uses). The items use the upgrade slots of the game
// configuration (app/config), the buffs (battle/buffs) and the upgradeable parameters'
// steps (meta/upgrades). Main thread only.
//
// `UpgradeItem`: one slot at its bought level. With S the slot's StartPrice and, of
// its buff's first step (a FloatUpgradeWithLevelParameterInfo), N = NparamPrice,
// M = MparamPrice, Value, UpdateValue, and L the level:
// - the price of the next level: S at level 0; otherwise S + (N + 10 × k) × L with
//   k = (L + 1) / M truncated toward zero, in single precision, truncated toward zero
//   and held to the int range. A step M of 0 or less gives no steps: k = 0.
// - the bonus: Value + UpdateValue × L for AddBase and AddTotal, (UpdateValue − 1) × L
//   for Multiplier.
// - the buff (`NewBuff`): a configuration of one stat step of the first step's type and
//   mode, carrying the slot buff's kind, duration, instant and temporary flags and name
//   (so it is the same buff as the slot's own, Buff.h) and the slot's icon. The step
//   adds the bonus under AddBase and AddTotal, exactly what the upgrade's label shows
//   (a level-0 slot of Value 0 adds nothing), and multiplies by bonus + 1 under
//   Multiplier (1 at level 0).
// A buff without a level-track first step cannot be priced or turned into a buff: the
// answers are empty then.

#include "meta/upgrades/UpgradeMode.h"

#include <memory>
#include <optional>
#include <string>

namespace Rampart::App::Config {
struct UpgradeSlot;
}
namespace Rampart::Meta::Upgrades {
class FloatUpgradeWithLevelParameterInfo;
}
namespace Rampart::Battle::Buffs {
struct BuffConfig;
}

namespace Rampart::Battle::Upgrades {

class UpgradeItem {
public:
    // `slot` must outlive the item (the game configuration lives for the run).
    UpgradeItem(const App::Config::UpgradeSlot& slot, std::shared_ptr<const Buffs::BuffConfig> buff,
                int level);

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    int NextLevel() const { return _level + 1; }

    const std::string& Icon() const;
    const std::string& Title() const;
    // The slot's buff; null when its asset did not read.
    const Buffs::BuffConfig* Buff() const { return _buff.get(); }
    // The first step's mode; empty without a level-track first step.
    std::optional<Meta::Upgrades::UpgradeMode> GetUpgradeMode() const;

    // Below the first step's MaxLevel.
    bool UpgradeLevelAvailable() const;
    std::optional<int> GetPrice() const;
    std::optional<float> GetBuffValue() const;
    std::shared_ptr<Buffs::BuffConfig> NewBuff() const;

private:
    // Null when the buff's first step is not a level-track step.
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* Track() const;

    const App::Config::UpgradeSlot& _slot;
    std::shared_ptr<const Buffs::BuffConfig> _buff;
    int _level = 0;
};

} // namespace Rampart::Battle::Upgrades
