#pragma once
// `BlockPreset`: what one level of a module kind is worth in a fight: its health, the
// price of placing it, its weight in the tower's damage per second for the time-to-kill
// balance, what destroying it pays when it stands in an enemy tower, and the fight
// behaviour that plays it. The kinds add the numbers of guns (AttackingBlockPreset.h),
// buff modules (BuffBlockPreset.h), shields (ShieldBlockPreset.h) and money modules
// (MoneyBlockPreset.h).
//
// Presets are held by a catalogue entry (BlockConfig.h), one per level, as records
// tagged with their class ("BlockPreset", "AttackingBlockPreset", ...), and shared by
// every module of that kind and level. Buffs change the numbers of the preset a module
// uses, so a module that must not share them (an enemy tower's) works on its own
// `Copy`. A kind derives from `BlockPresetKind<Kind>`, which gives it a `Copy` of its
// own class, so no kind can be copied as a plain preset by forgetting an override.

#include "battle/buffs/IBoostable.h"
#include "engine/json/Field.h"
#include "meta/currency/CurrencyRewardData.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/IntUpgradeableParameter.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class BlockPreset : public Buffs::IBoostable {
public:
    BlockPreset() = default;
    BlockPreset(const BlockPreset&) = default;
    BlockPreset& operator=(const BlockPreset&) = default;
    ~BlockPreset() override = default;

    // Sprites: the module's icon at this level, and the two the unlock popup shows.
    std::string Icon;
    std::string ChestLockedIcon;
    std::string ChestUnlockIcon;
    // The template of this level's fight behaviour.
    std::string Blueprint;
    // The module's maximum health at this level; Hp buffs change it.
    Meta::Upgrades::IntUpgradeableParameter Hp;
    // What placing a module of this level costs where prices are fixed per module, and
    // what restoring it after a fight costs.
    int Price = 0;
    // This level's share of the tower's damage per second for the time-to-kill balance.
    int DPSForTTK = 1;
    // Paid when an enemy tower's module of this level is destroyed.
    Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData KillCost;

    // IBoostable. The pointers are valid while this preset lives unmoved.
    std::vector<Meta::Upgrades::FloatUpgradeableParameter*> GetFloatParameters() override;
    std::vector<Meta::Upgrades::IntUpgradeableParameter*> GetIntParameters() override;

    // A private copy of the preset's own class, with its present values.
    virtual std::unique_ptr<BlockPreset> Copy() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Icon", &BlockPreset::Icon),
            Engine::Field("ChestLockedIcon", &BlockPreset::ChestLockedIcon),
            Engine::Field("ChestUnlockIcon", &BlockPreset::ChestUnlockIcon),
            Engine::Field("Blueprint", &BlockPreset::Blueprint), Engine::Field("Hp", &BlockPreset::Hp),
            Engine::Field("Price", &BlockPreset::Price), Engine::Field("DPSForTTK", &BlockPreset::DPSForTTK),
            Engine::Field("KillCost", &BlockPreset::KillCost));
    }

    // Registers the preset kinds with the polymorphic records of BlockPreset; done by
    // every read of a catalogue entry, and again does nothing.
    static void RegisterPresetKinds();
};

// The base of a preset kind: `Copy` makes a `Kind`.
template <class Kind, class Base = BlockPreset>
class BlockPresetKind : public Base {
public:
    std::unique_ptr<BlockPreset> Copy() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

} // namespace Rampart::Battle::Tower
