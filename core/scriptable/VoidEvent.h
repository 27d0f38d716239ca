#pragma once
// `VoidEvent`: the payload-less event asset.

#include "core/scriptable/GameEventBase.h"
#include "core/scriptable/Void.h"

namespace Rampart::Core::Scriptable {

class VoidEvent final : public GameEventBase<Void> {
public:
    using GameEventBase<Void>::Invoke;
    void Invoke() { Invoke(Void{}); }
};

} // namespace Rampart::Core::Scriptable
