#pragma once
// `DamagableKiller`: a kill switch fired from editor-wired events. `Kill` deals
// 2147483647 as Neitral to every listed Damageable still alive as an object, so it
// kills any that is not immortal (a shielded one loses a single point).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Rampart::Combat::Damage {

class Damageable;

class DamagableKiller : public Engine::Behaviour {
public:
    // Set in the editor; empty entries are skipped.
    std::vector<Engine::Ref<Damageable>> _damagablesToKill;

    void Kill();

    std::string TypeName() const override { return "DamagableKiller"; }
};

} // namespace Rampart::Combat::Damage
