#pragma once
// What an actor shown on its own needs from the fight: someone to hear of its death and
// the looks of its side, as the fight hands them to the actors it spawns.

#include "battle/tower/BattleFieldConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/damage/Team.h"
#include "core/visuals/IVisualService.h"

namespace RampartTests {

class CountedDeaths final : public Rampart::Combat::Actors::IActorsHandler {
public:
    void Died(Rampart::Combat::Actors::ActorHolder&) override { ++Deaths; }
    int Deaths = 0;
};

// The first preset of each side.
class SideLooks final : public Rampart::Core::Visuals::IVisualService {
public:
    const Rampart::Core::Visuals::VisualPreset* GetPreset(Rampart::Combat::Damage::Team team, int) override {
        const auto& settings = Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
        const auto& presets =
            team == Rampart::Combat::Damage::Team::Player ? settings.PlayerPreset : settings._visualPresets;
        return presets.empty() ? nullptr : &presets.front();
    }
    int GetPresetIndex(Rampart::Combat::Damage::Team) override { return 0; }
};

} // namespace RampartTests
