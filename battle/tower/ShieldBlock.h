#pragma once
// `ShieldBlock`: the fight behaviour of a shield module: the bubble (combat/props
// Shield) that the module raises over the tower when the fight starts. The bubble takes
// its radius and health from the level's preset once, fights for the module's side, is
// down until `ActivateLogic` and dies with the module. `Deflector` (Deflector.h) is a
// shield that also counts towards the tower's damage per second.

#include "battle/tower/TowerPartBattle.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Props {
class Shield;
}

namespace Rampart::Battle::Tower {

class ShieldBlockPreset;

class ShieldBlock : public TowerPartBattle {
public:
    // Set in the editor.
    Engine::Ref<Combat::Props::Shield> _shield;

    // The bubble takes the preset's shield settings and the holder's side and stays
    // down. A preset of another kind is a broken contract: refused after the base's
    // part, the bubble left as it was.
    void Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) override;
    // The base's activation, then the bubble up.
    void ActivateLogic() override;
    // The base's wreck, then the bubble killed.
    void Die() override;

    // Full health, alive again.
    void ResetShieldHp();
    void SetShieldImmortal(bool isImmortal);

    // Valid while the preset given to Init lives.
    const ShieldBlockPreset* Data() const { return _data; }

    std::string TypeName() const override { return "ShieldBlock"; }

private:
    ShieldBlockPreset* _data = nullptr;
};

} // namespace Rampart::Battle::Tower
