#pragma once
// `BuffView`: a buff crate falling in the fight. Shot down (its hittable dies), it
// tells its holder, shows its destroy effect where it was and goes; landed (its ground
// checker reports the ground), it stops and goes without a buff. Its fall, and which
// of the two comes first, are the falling drop's (battle/drops/FallingDrop.h).
//
// Lifetimes: the holder is followed by reference: a crate shot after its spawner is
// gone gives nothing. The subscriptions end with the crate.

#include "battle/drops/FallingDrop.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Engine {
class Component;
}

namespace Rampart::Battle::Buffs {

class IBuffHolder;

class BuffView final : public Drops::FallingDrop {
public:
    // Set in the template beside the falling drop's parts; may be unset.
    Engine::Template _destroyEffect;

    // Keeps the holder (a component; another kind is a broken contract, refused) and
    // follows the hittable's death and the ground checker's landing.
    void Init(IBuffHolder& holder);

    std::string TypeName() const override { return "BuffView"; }

protected:
    void OnShot() override;
    void OnLanded() override;

private:
    Engine::Ref<Engine::Component> _holder;
};

} // namespace Rampart::Battle::Buffs
