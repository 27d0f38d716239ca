#pragma once
// `SoundFxPool`: the pool of sound objects, copies of its template made under its own
// object. It grows without limit while sounds overlap and keeps at most MaxKept of the
// returned copies; a copy returned beyond that is destroyed.

#include "app/sound/SoundFx.h"
#include "core/pools/PoolerBase.h"

namespace Rampart::App::Sound {

class SoundFxPool : public Core::Pools::PoolerBase<SoundFx> {
public:
    static constexpr int InitialCapacity = 10;
    static constexpr int MaxKept = 20;

    void Awake() override;

    std::string TypeName() const override { return "SoundFxPool"; }

protected:
    SoundFx& CreateSetup() override;
};

} // namespace Rampart::App::Sound
