#pragma once
// `MoneyTowerModeHandler`: the money-tower mode. The player shoots a money tower while
// a countdown of game time runs (paused time does not count); killing every enemy does
// not end it. The first time-out stops the fight and offers more time once: the offer
// restores the full time and starts again (`RestoreTime`), or the player leaves
// (`LeftFromMode`), which ends the mode; the second time-out ends it at once. Its
// waves start already at the transition, and it drops loot boxes but no buff crates.

#include "battle/fight/FightModeHandler.h"

namespace Corvane::Rampart::Core::Fighting {
class WavesManager;
}
namespace Corvane::Rampart::Core::LootBox {
class LootBoxSpawner;
}

namespace Corvane::Rampart::Core::Fighting::FightModes {

class MoneyTowerModeHandler final : public FightModeHandler {
public:
    // `time`: seconds of the countdown (both StartTime and LeftTime). The waves manager
    // may be empty (no enemies, the money tower among them), and so may the loot-box
    // spawner (no loot boxes).
    MoneyTowerModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower, Engine::Ref<WavesManager> wavesManager,
                          float time, Engine::Ref<LootBox::LootBoxSpawner> lootBoxSpawner = {});

    float StartTime() const { return _startTime; }
    float LeftTime() const { return _leftTime; }
    // Whether the more-time offer has been made in this fight.
    bool MoreTimeOffered() const { return _moreTimeOffered; }

    // The tower's preparation, then the waves start already: the money tower stands
    // when the fight begins. No time-to-kill balance in this mode.
    void PrepareForMode() override;
    void Start() override;
    void Stop() override;
    // While running: counts `deltaTime` down; at 0 or below, times out.
    void Tick(float deltaTime) override;

    // The offer taken: the full time again, then Start.
    void RestoreTime();
    // The offer declined: the mode ends.
    void LeftFromMode();

private:
    void TimeOut();
    // Makes the game's offer of more time (IMoreTimeOffer: the more-time popup); when
    // nothing can be offered, the mode ends as if the offer was declined.
    void OfferMoreTime();

    Engine::Ref<WavesManager> _wavesManager;
    float _startTime = 0.0f;
    float _leftTime = 0.0f;
    bool _moreTimeOffered = false;
    Engine::Ref<LootBox::LootBoxSpawner> _lootBoxSpawner;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
