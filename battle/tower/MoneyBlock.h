#pragma once
// `MoneyBlock`: the fight behaviour of a money module, which pays its preset's rewards
// into the fight's currencies when it is destroyed, each shown as a floating text of its
// amount over the wreck: "FightMoneyBlock" for money, "FightGemsBlock" for gems and the
// plain look for any other currency (through the head-up display's TextDamageManager,
// when there is one).

#include "battle/tower/TowerPartBattle.h"

#include <string>

namespace Rampart::Battle::Tower {

class MoneyBlockPreset;

class MoneyBlock final : public TowerPartBattle {
public:
    // A preset of another kind is a broken contract: refused after the base's part,
    // the block then has no rewards.
    void Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) override;
    // The base's wreck, then the payout and its texts.
    void Die() override;

    // Valid while the preset given to Init lives.
    const MoneyBlockPreset* Preset() const { return _preset; }

    std::string TypeName() const override { return "MoneyBlock"; }

private:
    MoneyBlockPreset* _preset = nullptr;
};

} // namespace Rampart::Battle::Tower
