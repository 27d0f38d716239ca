/*
 * Groups joint pairs by side in four fixed slots, of which the first _count are in use. A side
 * takes the next slot with its first pair and is found again by a linear scan, so slot order is
 * the order of first pairs.
 */
#include "battle/constructor/PossibleConnections.h"

#include "engine/log/Contract.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Constructor {

void PossibleConnections::Clear() {
    for (std::size_t i = 0; i < _count; ++i) {
        _sides[i].Pairs.clear();
    }
    _count = 0;
}

void PossibleConnections::Add(Connector::SideEnum side, const ConnectionJointPair& pair) {
    for (std::size_t i = 0; i < _count; ++i) {
        if (_sides[i].Side == side) {
            _sides[i].Pairs.push_back(pair);
            return;
        }
    }
    // Here no slot in use holds the side; with all four taken the pair is reported and dropped.
    if (_count == _sides.size()) {
        Engine::ContractFailed("PossibleConnections::Add: side {} is none of the four sides",
                               static_cast<int>(side));
        return;
    }
    SidePairs& opened = _sides[_count++];
    opened.Side = side;
    opened.Pairs.push_back(pair);
}

const std::vector<ConnectionJointPair>* PossibleConnections::Find(Connector::SideEnum side) const {
    for (const SidePairs& entry : Sides()) {
        if (entry.Side == side) {
            return &entry.Pairs;
        }
    }
    return nullptr;
}

// Sides holding 1, 3 and 2 pairs give 3, not the total of 6.
int PossibleConnections::LongestCount() const {
    std::size_t longest = 0;
    for (const SidePairs& entry : Sides()) {
        longest = std::max(longest, entry.Pairs.size());
    }
    return static_cast<int>(longest);
}

} // namespace Corvane::Rampart::Core::Constructor
