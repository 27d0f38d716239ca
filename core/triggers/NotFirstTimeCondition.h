#pragma once
// `NotFirstTimeCondition`: the wrapped condition's answer; it notes (in IsFirstTime)
// whether the wrapped condition has been met yet, without changing the answer. With no
// wrapped condition it is never met.

#include "core/triggers/PhysicalCondition.h"

namespace Rampart::Core::Triggers {

class NotFirstTimeCondition : public PhysicalCondition {
public:
    PhysicalConditionPtr Condition;

    bool IsMet(Engine::Collider& collider) override {
        if (!Condition || !Condition->IsMet(collider)) {
            return false;
        }
        _isFirstTime = false;
        return true;
    }

    bool IsFirstTime() const { return _isFirstTime; }

private:
    bool _isFirstTime = true;
};

} // namespace Rampart::Core::Triggers
