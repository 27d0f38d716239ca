#pragma once
// `BoolEvent`: an event asset of payload `bool` that also raises its own builder-set value.

#include "core/scriptable/GameEventBase.h"

namespace Rampart::Core::Scriptable {

class BoolEvent final : public GameEventBase<bool> {
public:
    // Set in the builder: what `Invoke()` raises.
    bool Value{};

    using GameEventBase<bool>::Invoke;
    void Invoke() { Invoke(Value); }
};

} // namespace Rampart::Core::Scriptable
