#pragma once
// `GenericCondition<T>`: a condition on a datum, chosen and filled in the editor as a
// plain object (the trigger volumes test colliders with it). `ICondition` only marks
// the family.

namespace Misc::StateMachines {

class ICondition {
public:
    virtual ~ICondition() = default;
};

template <class T>
class GenericCondition : public ICondition {
public:
    virtual bool IsMet(T data) = 0;
};

} // namespace Misc::StateMachines
