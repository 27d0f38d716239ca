#pragma once
// `Multicast<Owner, Args...>`: a list of handlers that its owner raises; anyone may
// subscribe and unsubscribe. Raising with no handlers does nothing. A handler added
// during a raise is first called by the next raise; one removed during a raise is
// not called after its removal. An exception from a handler ends the raise and
// reaches the raiser, as it does with the game's other events.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Rampart::Core::Behaviours {

template <class Owner, class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    // The id removes the handler again; ids are never 0.
    int Subscribe(Handler handler) {
        if (!handler) {
            return 0;
        }
        int id = ++_lastId;
        _handlers.push_back({id, std::make_shared<const Handler>(std::move(handler))});
        return id;
    }

    // Unknown ids (and 0) are ignored.
    void Unsubscribe(int id) {
        for (Entry& entry : _handlers) {
            if (entry.Id == id) {
                entry.Call = nullptr;
                _removed = true;
            }
        }
        Compact();
    }

    bool HasSubscribers() const {
        for (const Entry& entry : _handlers) {
            if (entry.Call) {
                return true;
            }
        }
        return false;
    }

private:
    friend Owner;

    struct Entry {
        int Id;
        std::shared_ptr<const Handler> Call;
    };

    struct RaiseScope {
        explicit RaiseScope(Multicast& list) : List(list) { ++List._raising; }
        ~RaiseScope() {
            --List._raising;
            List.Compact();
        }
        Multicast& List;
    };

    void Raise(Args... args) {
        RaiseScope scope(*this);
        const size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            // Held apart from the list: the handler may subscribe others and so
            // move the list, or unsubscribe itself.
            if (std::shared_ptr<const Handler> call = _handlers[i].Call) {
                (*call)(args...);
            }
        }
    }

    void Compact() {
        if (_raising > 0 || !_removed) {
            return;
        }
        _removed = false;
        std::erase_if(_handlers, [](const Entry& entry) { return !entry.Call; });
    }

    std::vector<Entry> _handlers;
    int _lastId = 0;
    int _raising = 0;
    bool _removed = false;
};

} // namespace Rampart::Core::Behaviours
