#pragma once
// `IActorsHandler`: whoever made an actor (a spawner of the fight) and wants to hear of
// its death. Each actor calls `Died` exactly once, when it dies.

namespace Rampart::Combat::Actors {

class ActorHolder;

class IActorsHandler {
public:
    virtual ~IActorsHandler() = default;

    // `actor` is valid for the call; it may destroy itself later in its death handling.
    virtual void Died(ActorHolder& actor) = 0;

protected:
    IActorsHandler() = default;
    IActorsHandler(const IActorsHandler&) = default;
    IActorsHandler& operator=(const IActorsHandler&) = default;
};

} // namespace Rampart::Combat::Actors
