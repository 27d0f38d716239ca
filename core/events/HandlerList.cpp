/*
 * Implements what handler lists share whatever their arguments: entries are found by token and
 * freed by Remove, the last pin or the list's destructor.
 */
#include "core/events/HandlerList.h"

#include <algorithm>

namespace Tq::EventManager::Events::Handler {

SubscriptionList::~SubscriptionList() {
    // No walk of this list can be running: walks hold the list, and lists outlive them.
    for (Entry* entry : _entries) {
        delete entry;
    }
}

void SubscriptionList::Remove(SubscriptionToken token) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [token](const Entry* entry) { return entry->Token == token; });
    if (found == _entries.end()) {
        return;
    }
    Entry* entry = *found;
    _entries.erase(found);
    entry->Listed = false;
    // With two nested calls running, Pins is 2; the inner pin leaves 1, the outer reaches 0 and
    // frees.
    if (entry->Pins == 0) {
        delete entry;
    }
}

void SubscriptionList::Free(Entry& entry) {
    delete &entry;
}

SubscriptionToken SubscriptionList::NextToken() {
    static SubscriptionToken last = 0;
    return ++last;
}

SubscriptionToken SubscriptionList::Append(std::unique_ptr<Entry> entry) {
    const SubscriptionToken token = entry->Token;
    // Pushed before release: if growing the vector throws, the unique_ptr still frees the entry.
    _entries.push_back(entry.get());
    entry.release();
    return token;
}

} // namespace Tq::EventManager::Events::Handler
