#pragma once
// `IntEvent`: an event asset of payload `int` that also raises its own builder-set value.

#include "core/scriptable/GameEventBase.h"

namespace Rampart::Core::Scriptable {

class IntEvent final : public GameEventBase<int> {
public:
    // Set in the builder: what `Invoke()` raises.
    int Value{};

    using GameEventBase<int>::Invoke;
    void Invoke() { Invoke(Value); }
};

} // namespace Rampart::Core::Scriptable
