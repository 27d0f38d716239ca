#pragma once
// `ILocker`: the mark of whatever may forbid the module context menu to open or close
// while it holds a LockingHandler (LockingHandler.h): the tap placer while it places,
// the tutorial states that steer the player. It has no operations of its own.

namespace Corvane::Rampart::Core::Constructor {

class ILocker {
public:
    virtual ~ILocker() = default;

protected:
    ILocker() = default;
    ILocker(const ILocker&) = default;
    ILocker& operator=(const ILocker&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
