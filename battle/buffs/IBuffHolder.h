#pragma once
// `IBuffHolder`: what receives a shot buff crate (BuffView.h): the crate spawner.

namespace Rampart::Battle::Buffs {

class BuffView;

class IBuffHolder {
public:
    virtual ~IBuffHolder() = default;

    // `view` was shot down; it is destroyed right after this call.
    virtual void BuffHit(BuffView& view) = 0;

protected:
    IBuffHolder() = default;
    IBuffHolder(const IBuffHolder&) = default;
    IBuffHolder& operator=(const IBuffHolder&) = default;
};

} // namespace Rampart::Battle::Buffs
