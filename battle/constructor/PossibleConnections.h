#pragma once
// `PossibleConnections`: the joint pairs found for a block at one trial position,
// listed by the side of the tower's joint. Sides are walked in the order in which
// their first pair was added, and each side's pairs in the order they were added.
//
// It is the caller's buffer: `Clear` keeps the storage of every list, so a search
// that reuses one object allocates nothing once its lists have grown to the largest
// result seen. Main thread only, like the joints it names.

#include "battle/constructor/ConnectionJointPair.h"
#include "battle/constructor/Connector.h"

#include <array>
#include <span>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class PossibleConnections {
public:
    struct SidePairs {
        Connector::SideEnum Side = Connector::SideEnum::Left;
        std::vector<ConnectionJointPair> Pairs;
    };

    // Forgets every side and pair; the storage stays for the next search.
    void Clear();
    // Appends the pair under `side`, opening the side after the sides already met.
    void Add(Connector::SideEnum side, const ConnectionJointPair& pair);

    // The sides met, in first-added order; each with at least one pair.
    std::span<const SidePairs> Sides() const { return {_sides.data(), _count}; }
    // The pairs under `side`, or null when none was added.
    const std::vector<ConnectionJointPair>* Find(Connector::SideEnum side) const;
    // The length of the longest side's list; 0 when empty.
    int LongestCount() const;
    bool IsEmpty() const { return _count == 0; }

private:
    // One list per side at most; a list keeps its storage when its slot is reused
    // for another side by a later search.
    std::array<SidePairs, 4> _sides;
    std::size_t _count = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
