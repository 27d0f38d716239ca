#pragma once
// `TriggerProvider`: tells AnimatorRoot when its animation has started and when it
// has ended.

#include "core/behaviours/ExtendedKineBehavior.h"

#include <functional>

namespace Rampart::Core::Providers {

class TriggerProvider : public Behaviours::ExtendedKineBehavior<> {
public:
    // Either callback may be empty.
    virtual void Init(std::function<void()> onStarted, std::function<void()> onCompleted) = 0;
};

} // namespace Rampart::Core::Providers
