#pragma once
// `IncrementData<T>`: an editor-set pair of a starting value and a step, read from
// configuration JSON; `IntIncrement` and `FloatIncrement` are its two kinds. No
// behaviour: the code that holds one decides what the step means.

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::Core::Timers {

template <class T>
struct IncrementData {
    T DefaultValue{};
    T Increment{};

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("DefaultValue", &IncrementData::DefaultValue),
                               Engine::Field("Increment", &IncrementData::Increment));
    }

protected:
    // Only its kinds are made.
    IncrementData() = default;
};

struct IntIncrement : IncrementData<int> {
    IntIncrement() = default;
};

struct FloatIncrement : IncrementData<float> {
    FloatIncrement() = default;
};

} // namespace Rampart::Core::Timers
