#pragma once
// `IVisualService`: gives the look (`VisualPreset`) of a side at a level. The game
// context makes the one service of the game (`VisualHandler`) and hands it to
// spawners, the tower constructor and the tower's modules.

#include "combat/damage/Team.h"

namespace Rampart::Core::Visuals {

struct VisualPreset;

class IVisualService {
public:
    virtual ~IVisualService() = default;

    // The player's look at visual `level`, or the enemies' look of the present level
    // progress for any other side (`level` is not used then). Null when the settings
    // hold no look for the side (logged). Valid while the service lives.
    virtual const VisualPreset* GetPreset(Combat::Damage::Team team, int level) = 0;
    // 0 for the player; the enemy look's position in its list plus 1 for the others.
    virtual int GetPresetIndex(Combat::Damage::Team team) = 0;

protected:
    IVisualService() = default;
    IVisualService(const IVisualService&) = default;
    IVisualService& operator=(const IVisualService&) = default;
};

} // namespace Rampart::Core::Visuals
