#pragma once
// `IStarsCollector`: the interface's stars flight (`StarsCollectingHandler`), as the hub
// starts it. The stars are credited and in flight when `StartTween` is called; each star
// that arrives lands one, and the handler lands what is left when it goes away.

#include "engine/math/Vector3.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class Currency;

class IStarsCollector {
public:
    virtual ~IStarsCollector() = default;

    // Flies `count` (> 0) stars of `stars` from the world position `startPos`.
    virtual void StartTween(Engine::Vector3 startPos, int count, Currency& stars) = 0;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
