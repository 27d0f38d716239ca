#pragma once
// `GameReferenceBase<T, V>`: a builder-set field that reads either its own constant or
// the value of a shared variable asset (a `V`, payload `T`), so that several objects
// can be pointed at one variable instead of each holding a copy. Made empty it reads
// the default `T` as a constant; made with a value it reads that value.
//
// Reading a reference set to use a variable that it was not given is a wiring mistake:
// a broken contract, refused with a message, and the read gives the default `T`.

#include "core/scriptable/GameVariableBase.h"
#include "engine/log/Contract.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Rampart::Core::Scriptable {

template <class T, class V>
class GameReferenceBase {
    static_assert(std::is_base_of_v<GameVariableBase<T>, V>, "V must be a variable asset of payload T");

public:
    GameReferenceBase() = default;
    explicit GameReferenceBase(T value) : ConstantValue(std::move(value)) {}

    // Set in the builder.
    bool UseConstant = true;
    T ConstantValue{};
    std::shared_ptr<V> Variable;

    // Valid until the constant or the variable's value is next assigned.
    const T& Value() const {
        if (UseConstant) {
            return ConstantValue;
        }
        if (Variable == nullptr) {
            Engine::ContractFailed(
                "A reference set to read a variable has none: give it one in its Variable field "
                "or set UseConstant");
            static const T empty{};
            return empty;
        }
        return Variable->Value;
    }
};

} // namespace Rampart::Core::Scriptable
