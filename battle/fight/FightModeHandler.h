#pragma once
// `FightModeHandler`: the rules of one fight mode, made by the fight manager from the
// level's fight mode and kept for the level's life. The fight manager prepares the
// mode when the transition begins (`PrepareForMode`), the level starts it when the
// fight stage begins and stops it after the fight (`Start`, `Stop`), and the manager
// ticks it every frame, also after the stop (the modes ignore a tick while stopped).
// `Ended` is the mode's end, which the level takes as a win: `KillsModeHandler` ends
// when every enemy of every wave is dead, `MoneyTowerModeHandler` when its countdown
// runs out for good. Plain objects; main thread only.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"

namespace Rampart::Battle::Tower {
class Tower;
}

namespace Corvane::Rampart::Core::Fighting::FightModes {

class FightModeHandler {
public:
    virtual ~FightModeHandler() = default;
    FightModeHandler(const FightModeHandler&) = delete;
    FightModeHandler& operator=(const FightModeHandler&) = delete;

    // Raised once per end of the mode, with nothing.
    ::Rampart::Core::Behaviours::Multicast<FightModeHandler> Ended;

    // True between a Start and the next Stop.
    bool InProcess() const { return _inProcess; }

    // The transition: what the mode needs before the fight stage.
    virtual void PrepareForMode() = 0;
    // The fight stage begins (the level starts a fight once).
    virtual void Start() = 0;
    // The fight is over; the waves are not stopped.
    virtual void Stop() = 0;
    // Every frame, with the frame's scaled seconds; nothing by default.
    virtual void Tick(float deltaTime) { (void)deltaTime; }

protected:
    // The player's tower; one that has died is left alone.
    explicit FightModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower);

    // The tower's side of every mode: its preparation (cut-off modules go, the rest take
    // the side and lock), its attack with the mode running, its stop with the mode.
    void PrepareTower();
    void StartTowerAttack();
    void StopTowerAttack();
    void OnModeEnded() { Ended.Raise(); }
    // Null once it has died.
    ::Rampart::Battle::Tower::Tower* PlayerTower() const;

private:
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    bool _inProcess = false;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
