#pragma once
// `BuffSpawner`: the buff crates of a level's fight. On the levels it drops on, it drops
// crates on its schedule at random drop points while a kill-everyone fight runs; a crate
// the tower shoots down gives the tower one of the settings' buffs at random, whose icon
// flies from the crate to the tower first (TowerBuffManager::AddBuff with a position).
//
// Drop levels (`CanSpawn`), with C the completed levels: C at least BeginDropLevel and a
// multiple of DropLevelStep (DropSchedule::IsDropLevel, which the loot boxes share). A
// step of 0 drops no crate on any level (Init says so).
//
// Schedule: before crate i, wait TimesForSpawnBooster[i] seconds (scaled), from the
// previous crate or the start; no more crates after the list. The count of crates
// dropped is kept for the level, so a restarted schedule goes on with the next time.
//
// Lifetimes: the tower buff manager is followed by reference; a crate shot after it is
// gone gives nothing.

#include "app/config/BuffsSettings.h"
#include "battle/buffs/IBuffHolder.h"
#include "battle/drops/DropSchedule.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Rampart::Battle::Buffs {

class TowerBuffManager;
struct BuffConfig;

class BuffSpawner final : public Engine::Behaviour, public IBuffHolder {
public:
    // Set in the builder. The template's root carries a BuffView.
    Engine::Template _buffBlueprint;
    // The crates' parent; unset: the scene's root.
    Engine::Ref<Engine::Transform> _container;
    Drops::DropPoints _positionHolders;

    // Keeps the manager and the settings and loads the settings' buffs; a buff that does
    // not read is left out, logged with its path, and a DropLevelStep of 0 is logged.
    void Init(TowerBuffManager& towerBuffManager, const App::Config::BuffsSettings& settings);

    // For the game context's completed levels (false without a context).
    bool CanSpawn() const;
    bool CanSpawn(int completedLevels) const;
    // Starts the schedule when CanSpawn; nothing while it runs.
    void StartSpawn();
    // Stops the schedule when it runs.
    void StopSpawn();
    bool IsSpawning() const { return _schedule.IsRunning(); }
    // One crate under the container at a random drop point, with the template's rotation.
    // Without a template or a drop point, a data error: logged, no crate.
    void SpawnBuff();
    void BuffHit(BuffView& view) override;

    int SpawnedBuffCount() const { return _schedule.DroppedCount(); }

    std::string TypeName() const override { return "BuffSpawner"; }

private:
    Engine::Ref<TowerBuffManager> _towerBuffManager;
    App::Config::BuffsSettings _settings;
    std::vector<std::shared_ptr<const BuffConfig>> _droppingBuffs;
    Drops::DropSchedule _schedule;
};

} // namespace Rampart::Battle::Buffs
