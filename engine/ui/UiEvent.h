#pragma once
// `UiEvent<Args...>`: an event of the UI toolkit (a button's click, a slider's new
// value) and of any component that the game wires in its builders: a list of
// listeners called in order on `Invoke`, with no argument (`UiEvent<>`) or one typed
// argument (`UiEvent<float>`).
//
// Two kinds of listener, as the phone engine keeps them apart:
// - persistent ones stand for the editor's wiring: scene and template builders add
//   them with `AddPersistentListener`, and `RemoveAllListeners` leaves them;
// - runtime ones come from code (`AddListener`) and go with `RemoveAllListeners`.
// Persistent listeners run first, each kind in the order added.
//
// Changes during an invoke are safe: a listener added during it is first called by
// the next invoke; one removed during it (itself included) is not called after its
// removal, and its storage lives until the invoke returns. An exception from a
// listener ends the invoke and reaches the invoker; the list stays sound.
// Invoking allocates nothing. Main thread only.

#include "engine/log/Contract.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Names one listener of one event; 0 is never given out.
using UiListenerId = uint32_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // An event belongs to its component; listeners capture it, so it never moves.
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // An empty listener is a broken contract: refused, and 0 is returned.
    UiListenerId AddPersistentListener(Listener listener) { return Append(_persistent, std::move(listener)); }
    UiListenerId AddListener(Listener listener) { return Append(_runtime, std::move(listener)); }

    // Removes the listener of either kind; an unknown id (or 0) is ignored.
    void RemoveListener(UiListenerId id) {
        if (id == 0) {
            return;
        }
        Retire(_persistent, [id](const Entry& entry) { return entry.Id == id; });
        Retire(_runtime, [id](const Entry& entry) { return entry.Id == id; });
    }

    // Removes every runtime listener; the persistent ones stay.
    void RemoveAllListeners() {
        Retire(_runtime, [](const Entry&) { return true; });
    }

    // Live listeners of both kinds.
    int ListenerCount() const { return CountLive(_persistent) + CountLive(_runtime); }
    int PersistentListenerCount() const { return CountLive(_persistent); }

    void Invoke(Args... args) {
        InvokeScope scope(*this);
        Walk(_persistent, args...);
        Walk(_runtime, args...);
    }

private:
    struct Entry {
        UiListenerId Id;
        Listener Call;
        bool Live = true;
    };
    using List = std::vector<std::unique_ptr<Entry>>;

    struct InvokeScope {
        explicit InvokeScope(UiEvent& event) : Event(event) { ++Event._invokeDepth; }
        ~InvokeScope() {
            if (--Event._invokeDepth == 0) {
                Event.Compact();
            }
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;
        UiEvent& Event;
    };

    UiListenerId Append(List& list, Listener listener) {
        if (!listener) {
            ContractFailed("An empty listener was refused: give the event a callable");
            return 0;
        }
        UiListenerId id = ++_lastId;
        list.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        return id;
    }

    template <class Match>
    void Retire(List& list, Match&& match) {
        for (auto& entry : list) {
            if (entry->Live && match(*entry)) {
                entry->Live = false;
                _hasRetired = true;
            }
        }
        if (_invokeDepth == 0) {
            Compact();
        }
    }

    void Compact() {
        if (!_hasRetired) {
            return;
        }
        for (List* list : {&_persistent, &_runtime}) {
            std::erase_if(*list, [](const std::unique_ptr<Entry>& entry) { return !entry->Live; });
        }
        _hasRetired = false;
    }

    // Only the entries present when the walk began; each is read afresh, since a
    // listener may add (and so move the list) or remove.
    void Walk(List& list, Args&... args) {
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *list[i];
            if (entry.Live) {
                entry.Call(args...);
            }
        }
    }

    static int CountLive(const List& list) {
        int live = 0;
        for (const auto& entry : list) {
            live += entry->Live ? 1 : 0;
        }
        return live;
    }

    List _persistent;
    List _runtime;
    UiListenerId _lastId = 0;
    int _invokeDepth = 0;
    bool _hasRetired = false;
};

} // namespace Engine
