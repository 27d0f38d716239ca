#pragma once
// `IGameEventListener<T>`: what an event asset of payload `T` calls when it is raised.

namespace Rampart::Core::Scriptable {

template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventInvoked(T item) = 0;
};

} // namespace Rampart::Core::Scriptable
