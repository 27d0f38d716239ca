#pragma once
// `LockingHandler`: the lockers (ILocker.h) that hold something locked now; locked
// while any is registered. Each locker counts once however often it is added.
//
// A locker that is also an engine object (a component, a scene object) is followed by
// Ref: once it is destroyed it no longer locks, even when it never removed itself, so a
// placer that dies mid-placement cannot leave the context menu locked for the rest of
// the level. A plain locker must remove itself before it dies.
//
// Lives as long as its owner. Main thread only.

#include "battle/constructor/ILocker.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class LockingHandler {
public:
    bool Locked() const;

    // Appends the locker unless it is registered already.
    void AddLocker(ILocker& locker);
    // Removes it; nothing happens when it is not registered.
    void RemoveLocker(const ILocker& locker);

private:
    struct Entry {
        const ILocker* Locker = nullptr;
        Engine::Ref<Engine::Object> Owner;
        bool FollowsOwner = false;

        bool IsGone() const { return FollowsOwner && !Owner.IsAlive(); }
    };

    // Forgets the lockers that are gone, before a pointer is compared: a new object may
    // have been made where a gone one was.
    void ForgetGone();

    std::vector<Entry> _lockers;
};

} // namespace Corvane::Rampart::Core::Constructor
