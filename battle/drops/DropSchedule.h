#pragma once
// Drops: what the buff crates and the loot boxes of a fight have in common. Both fall
// on the levels of one rule, on a schedule of waits, at a random drop point, and fall
// until they are shot down or land. `DropSchedule` is the rule and the schedule;
// `DropAtRandomPoint` makes one drop; `FallingDrop` (FallingDrop.h) is the base of the
// falling objects.
//
// This folder uses the engine's objects, templates, routines and seeded random source,
// the spawners' drop points (battle/spawners) and the hittables, movers and ground
// checkers of combat/. Main thread only.

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Behaviour;
class SceneObject;
class Transform;
struct Template;
} // namespace Engine
namespace Corvane::Rampart::Core::Fighting::Positions {
class PositionHolder;
}

namespace Rampart::Battle::Drops {

using DropPoints = std::vector<Engine::Ref<Corvane::Rampart::Core::Fighting::Positions::PositionHolder>>;

class DropSchedule {
public:
    // Whether the fights of `level` drop: from `beginDropLevel` on, on the multiples of
    // `dropLevelStep`. A step of 0 drops on no level (level 0 alone would be the opening
    // cut scene), and a negative step counts as its size, so every step has an answer.
    static bool IsDropLevel(int level, int beginDropLevel, int dropLevelStep);

    // Seconds of game time waited before each drop, from the previous drop or the start.
    // Read at each wait, so new times take effect at the next one.
    void SetTimes(std::vector<int> times) { _times = std::move(times); }
    const std::vector<int>& Times() const { return _times; }

    // Runs the schedule on `owner` (ended with it): `drop` is called at each time,
    // after which the count grows. The count is kept across stops, so a restarted
    // schedule goes on with the next time. Nothing while it runs.
    void Start(Engine::Behaviour& owner, std::function<void()> drop);
    // Stops the schedule when it runs.
    void Stop();
    // Stops it and counts from 0 again: a new level.
    void Reset();

    bool IsRunning() const { return _routine.IsRunning(); }
    int DroppedCount() const { return _dropped; }

private:
    Engine::Routine Run(std::function<void()> drop);

    std::vector<int> _times;
    int _dropped = 0;
    Engine::RoutineHandle _routine;
};

// Instantiates `blueprint` under `container` (unset: the scene's root) at the position
// of a drop point chosen uniformly at random among the live ones, keeping the
// template's rotation. Without a template or a live drop point, a data error of the
// level's builder: logged with `owner` and `what`, and no object.
Engine::SceneObject* DropAtRandomPoint(const Engine::Template& blueprint,
                                       const Engine::Ref<Engine::Transform>& container,
                                       const DropPoints& points, std::string_view owner,
                                       std::string_view what);

} // namespace Rampart::Battle::Drops
