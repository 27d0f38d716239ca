#pragma once
// `ITeamHolder`: anything that fights for a side and says when the side changes (the
// hittable objects and the fired ammunition).

#include <functional>

namespace Rampart::Combat::Damage {

struct TeamData;

class ITeamHolder {
public:
    // The new side's data, or null when the configuration has no entry for it.
    using TeamChangedHandler = std::function<void(const Damage::TeamData*)>;

    virtual ~ITeamHolder() = default;

    // The id unsubscribes again; an empty handler is ignored and gets 0.
    virtual int SubscribeTeamChanged(TeamChangedHandler handler) = 0;
    virtual void UnsubscribeTeamChanged(int id) = 0;
    // Null when the configuration has no entry for the side.
    virtual const Damage::TeamData* TeamData() const = 0;

protected:
    ITeamHolder() = default;
    ITeamHolder(const ITeamHolder&) = default;
    ITeamHolder& operator=(const ITeamHolder&) = default;
};

} // namespace Rampart::Combat::Damage
