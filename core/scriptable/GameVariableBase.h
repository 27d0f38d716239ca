#pragma once
// `GameVariableBase<T>`: a variable asset holding one builder-set value, shared by
// `std::shared_ptr` between the objects that read it.

namespace Rampart::Core::Scriptable {

template <class T>
class GameVariableBase {
public:
    virtual ~GameVariableBase() = default;

    // Set in the builder.
    T Value{};

protected:
    GameVariableBase() = default;
};

} // namespace Rampart::Core::Scriptable
