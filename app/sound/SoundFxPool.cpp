/*
 * Sets up the pool on waking and gives each new copy the reference it returns through.
 */
#include "app/sound/SoundFxPool.h"

namespace Rampart::App::Sound {

void SoundFxPool::Awake() {
    Initialize(InitialCapacity, MaxKept, true);
}

SoundFx& SoundFxPool::CreateSetup() {
    SoundFx& created = PoolerBase<SoundFx>::CreateSetup();
    created.Construct(*this);
    return created;
}

} // namespace Rampart::App::Sound
