/*
 * Decides which levels drop, times the drops of a fight and places each one. Start runs Run on the
 * caller's behaviour; Run waits, calls the drop and raises the count, which is also the index of
 * the next wait. Stop keeps that count and Reset clears it. DropAtRandomPoint shares no state with
 * the schedule.
 */
#include "battle/drops/DropSchedule.h"

#include "battle/spawners/PositionHolder.h"
#include "engine/log/Log.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Random.h"

#include <cstdlib>
#include <utility>

namespace Rampart::Battle::Drops {

bool DropSchedule::IsDropLevel(int level, int beginDropLevel, int dropLevelStep) {
    // Multiples are counted from 0, not from the begin level: with begin 5 and step 3, level 5 is
    // refused (5 % 3 is 2) and level 6 is the first to drop.
    if (level < beginDropLevel) {
        return false;
    }
    // Widened first: the size of the lowest int does not fit an int.
    const long long step = std::llabs(static_cast<long long>(dropLevelStep));
    return step != 0 && level % step == 0;
}

void DropSchedule::Start(Engine::Behaviour& owner, std::function<void()> drop) {
    if (_routine.IsRunning()) {
        return;
    }
    _routine = owner.StartCoroutine(Run(std::move(drop)));
}

void DropSchedule::Stop() {
    _routine.Stop();
    _routine = {};
}

void DropSchedule::Reset() {
    Stop();
    _dropped = 0;
}

Engine::Routine DropSchedule::Run(std::function<void()> drop) {
    // The size is read again on each turn, since the times may be replaced during a wait. Once the
    // count reaches it, a new Start ends at once until Reset.
    while (_dropped < static_cast<int>(_times.size())) {
        co_await Engine::WaitForSeconds(static_cast<float>(_times[static_cast<std::size_t>(_dropped)]));
        drop();
        ++_dropped;
    }
}

Engine::SceneObject* DropAtRandomPoint(const Engine::Template& blueprint,
                                       const Engine::Ref<Engine::Transform>& container,
                                       const DropPoints& points, std::string_view owner,
                                       std::string_view what) {
    // Two walks instead of a list of the live points: a drop makes nothing it keeps.
    int live = 0;
    for (const auto& point : points) {
        live += point.IsAlive() ? 1 : 0;
    }
    if (!blueprint.IsSet() || live == 0) {
        Engine::Log::Error("'{0}': a {1} cannot drop: {2}; the level scene's builder sets it", owner, what,
                           blueprint.IsSet() ? "no drop point" : "no template");
        return nullptr;
    }
    int pick = Engine::Random::Range(0, live);
    Corvane::Rampart::Core::Fighting::Positions::PositionHolder* chosen = nullptr;
    for (const auto& point : points) {
        // The pick steps down on live points only: of 3 live points, a pick of 1 takes the second,
        // whatever dead ones lie between.
        if (auto* alive = point.Get(); alive != nullptr && pick-- == 0) {
            chosen = alive;
            break;
        }
    }
    Engine::Transform* parent = container.Get();
    Engine::SceneObject& made =
        Engine::Instantiate(blueprint, parent != nullptr ? &parent->GetSceneObject() : nullptr);
    made.GetTransform().SetPosition(chosen->GetPosition());
    return &made;
}

} // namespace Rampart::Battle::Drops
