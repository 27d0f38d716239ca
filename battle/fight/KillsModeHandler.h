#pragma once
// `KillsModeHandler`: the kill-everyone mode. The fight is won when every enemy of
// every wave is dead; the waves report that, and start and stop with the waves, the
// enemies' time-to-kill balance, the buff crates and the loot-box drops as those join
// the fight. Until then the mode runs the tower's side of the fight.

#include "battle/fight/FightModeHandler.h"

namespace Corvane::Rampart::Core::Fighting::FightModes {

class KillsModeHandler final : public FightModeHandler {
public:
    explicit KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower);

    void PrepareForMode() override;
    void Start() override;
    void Stop() override;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
