#pragma once
// `IGameEventSender<T>`: something that raises an event of payload `T` when asked.

namespace Rampart::Core::Scriptable {

template <class T>
class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
    virtual void Send(T item) = 0;
};

} // namespace Rampart::Core::Scriptable
