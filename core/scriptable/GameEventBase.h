#pragma once
// Scriptable events and variables: event channels that exist as data assets. A scene
// builder makes an event asset (`VoidEvent`, `BoolEvent`, `IntEvent`) and hands the
// same `std::shared_ptr` to the components that raise it (`VoidSender`, or any code)
// and to the listener components that react to it (`VoidListener`, `BoolListener`,
// `IntListener`), whose responses are wired in the builder. Variable assets
// (`FloatVariable`, `IntVariable`) hold one builder-set value. Nothing here is saved.
//
// The game's own payload types (levels, stages, tower modules, advertisement requests)
// are bound in their own folders, each name one line over the generic forms here: the
// event asset `TypedGameEvent<T>`, which code can also hear through handlers, the
// listener `GameEventListenerBase`, the variable `GameVariableBase<T>` and the reference
// `GameReferenceBase<T, V>` (a constant or a variable).
//
// This folder owns those assets and components. It uses the engine's objects, its
// wired events (engine/ui/UiEvent.h) and its contracts. Main thread only.
//
// `GameEventBase<T>`: the base of every event asset of payload `T`; it keeps the set of
// registered listeners (no duplicates) and raises them in the order they registered.
//
// A raise is safe against changes made by the listeners it calls: a listener
// unregistered during a raise (its component disabled or destroyed by a response) is
// not called after its removal; one registered during a raise is first called by the
// next raise; every other registered listener is called exactly once. A listener may
// raise the same asset again from its response. An exception from a listener ends the
// raise and reaches the raiser; the set stays sound. Raising allocates nothing.
//
// The set holds listeners by address, not ownership: a listener must unregister before
// it dies (the listener components do so when disabled and when destroyed).

#include "core/scriptable/IGameEventListener.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Rampart::Core::Scriptable {

template <class T>
class GameEventBase : public std::enable_shared_from_this<GameEventBase<T>> {
public:
    virtual ~GameEventBase() = default;
    // An asset is shared by address between its raisers and listeners; it never moves.
    GameEventBase(const GameEventBase&) = delete;
    GameEventBase& operator=(const GameEventBase&) = delete;

    // Calls `OnEventInvoked(item)` on every registered listener, by the rules above.
    void Invoke(T item) {
        // A response may drop the last owner of this asset (a builder replacing it);
        // an asset made by std::make_shared stays alive until the raise is over.
        const std::shared_ptr<GameEventBase> keepAlive = this->weak_from_this().lock();
        RaiseScope scope(*this);
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Read afresh: a response may register (and so move the storage) or unregister.
            const Entry entry = _listeners[i];
            if (entry.Live) {
                entry.Listener->OnEventInvoked(item);
            }
        }
    }

    // Adds `listener`; nothing when it is registered already.
    void RegisterListener(IGameEventListener<T>& listener) {
        auto found = Find(listener);
        if (found == _listeners.end()) {
            _listeners.push_back(Entry{&listener, true});
            return;
        }
        // Unregistered and registered again within one raise: its place is kept, so
        // it is called by this raise only if the walk has not passed it yet.
        found->Live = true;
    }

    // Removes `listener`; nothing when it is not registered.
    void UnregisterListener(IGameEventListener<T>& listener) {
        auto found = Find(listener);
        if (found == _listeners.end() || !found->Live) {
            return;
        }
        if (_raiseDepth == 0) {
            _listeners.erase(found);
            return;
        }
        found->Live = false;
        _hasRetired = true;
    }

    bool IsRegistered(const IGameEventListener<T>& listener) const {
        auto found = std::find_if(_listeners.begin(), _listeners.end(),
                                  [&](const Entry& entry) { return entry.Listener == &listener; });
        return found != _listeners.end() && found->Live;
    }

    int ListenerCount() const {
        return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(),
                                              [](const Entry& entry) { return entry.Live; }));
    }

protected:
    GameEventBase() = default;

private:
    struct Entry {
        IGameEventListener<T>* Listener;
        bool Live;
    };

    // Counts nested raises; the last one to end drops the entries retired meanwhile.
    class RaiseScope {
    public:
        explicit RaiseScope(GameEventBase& event) : _event(event) { ++_event._raiseDepth; }
        ~RaiseScope() {
            if (--_event._raiseDepth == 0 && _event._hasRetired) {
                std::erase_if(_event._listeners, [](const Entry& entry) { return !entry.Live; });
                _event._hasRetired = false;
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        GameEventBase& _event;
    };

    typename std::vector<Entry>::iterator Find(const IGameEventListener<T>& listener) {
        return std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const Entry& entry) { return entry.Listener == &listener; });
    }

    std::vector<Entry> _listeners;
    int _raiseDepth = 0;
    bool _hasRetired = false;
};

} // namespace Rampart::Core::Scriptable
