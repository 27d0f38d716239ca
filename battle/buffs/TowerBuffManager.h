#pragma once
// `TowerBuffManager`: the buff holder of the player's tower, in the level scene. It
// keeps the tower's active buffs (BuffManagerBase.h: crates, permanent upgrades, the
// first fight's immortality, the money tower's extra time), lets temporary ones expire
// and shows them through its effects (TowerBuffEffects.h). The tower's buff applier
// turns them into module numbers. Nothing is saved.
//
// Expiry, each frame (scaled time): the active buffs from the last to the first each
// gain the frame's seconds (not while their Duration is negative); a temporary buff held
// for at least its Duration leaves with BuffRemoved, so a temporary buff of Duration 0
// or less leaves on its first frame. Buffs that are not temporary stay.

#include "battle/buffs/BuffManagerBase.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Battle::Buffs {

class TowerBuffEffects;

class TowerBuffManager final : public Engine::Behaviour, public BuffManagerBase {
public:
    // Keeps the effects (may be null: nothing is shown, icons arrive at once) and
    // initialises them with this manager. The level calls it first of its parts.
    void Init(TowerBuffEffects* effects);

    using BuffManagerBase::AddBuff;
    // The buff's icon flies from `from` (a world point) to the tower; the buff is added
    // (AddBuff) when it lands, provided this manager still lives then.
    void AddBuff(const Buff& buff, Engine::Vector3 from);

    TowerBuffEffects* Effects() const { return _effects.Get(); }

    void Update() override;

    std::string TypeName() const override { return "TowerBuffManager"; }

private:
    Engine::Ref<TowerBuffEffects> _effects;
};

} // namespace Rampart::Battle::Buffs
