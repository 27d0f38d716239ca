/*
 * Keeps one entry per locker, with a Ref to its engine object where it has one, and reports locked
 * while an entry is not gone. Adding and removing sweep out gone entries first; Locked is const
 * and only passes over them.
 */
#include "battle/constructor/LockingHandler.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Constructor {

bool LockingHandler::Locked() const {
    return std::any_of(_lockers.begin(), _lockers.end(), [](const Entry& entry) { return !entry.IsGone(); });
}

void LockingHandler::AddLocker(ILocker& locker) {
    ForgetGone();
    if (std::any_of(_lockers.begin(), _lockers.end(),
                    [&](const Entry& entry) { return entry.Locker == &locker; })) {
        return;
    }
    Entry entry;
    entry.Locker = &locker;
    // The cast crosses from the interface to the engine object behind it; for a plain locker it
    // gives null, and the entry then never counts as gone.
    if (auto* object = dynamic_cast<Engine::Object*>(&locker)) {
        entry.Owner = Engine::Ref<Engine::Object>(object);
        entry.FollowsOwner = true;
    }
    _lockers.push_back(entry);
}

void LockingHandler::RemoveLocker(const ILocker& locker) {
    ForgetGone();
    std::erase_if(_lockers, [&](const Entry& entry) { return entry.Locker == &locker; });
}

void LockingHandler::ForgetGone() {
    std::erase_if(_lockers, [](const Entry& entry) { return entry.IsGone(); });
}

} // namespace Corvane::Rampart::Core::Constructor
