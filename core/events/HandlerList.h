#pragma once
// The handlers of one key on one channel of the event bus, in subscription order, and
// the walk that calls them.
//
// Each subscription is an entry with a token that is unique for the run; the token is
// the subscription's identity, since two std::function objects cannot be compared.
// The walk follows the live list by index and re-reads its length before every step,
// without copying it, so changes made by handlers during a publication show at once:
// a handler added to the list runs in the same walk; removing an entry at or before
// the one running shifts the rest forward, so the next handler is skipped this time;
// a removed entry further on does not run. An exception from a handler leaves the walk
// at once, the list as it was.
//
// Entries live on the heap and the list holds them by address, so growing the list
// never moves a handler that is running; an entry removed while its handler runs is
// kept alive (pinned) until that call returns. Empty handlers are kept as entries and
// skipped by the walk. Main thread only. Uses the standard library only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tq::EventManager::Events::Handler {

// Never 0 for a subscription; never reused within a run.
using SubscriptionToken = std::uint64_t;

// What every list has whatever its handlers take: its key, its entries, removal.
class SubscriptionList {
public:
    explicit SubscriptionList(std::string key) : _key(std::move(key)) {}
    ~SubscriptionList();
    SubscriptionList(const SubscriptionList&) = delete;
    SubscriptionList& operator=(const SubscriptionList&) = delete;

    // The key text this list stands under; valid as long as the list.
    std::string_view Key() const { return _key; }
    // Entries, empty handlers included.
    std::size_t Count() const { return _entries.size(); }

    // Removes the entry of this subscription; nothing when it is not in this list.
    void Remove(SubscriptionToken token);

protected:
    struct Entry {
        explicit Entry(SubscriptionToken token) : Token(token) {}
        virtual ~Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        SubscriptionToken Token;
        // Calls of this entry's handler running now (a handler may publish its own key).
        std::uint32_t Pins = 0;
        bool Listed = true;
    };

    // Keeps an entry alive while its handler runs, and frees it afterwards if it was
    // removed in the meantime. Inline, since every call of a walk takes one; only the
    // rare freeing is out of line.
    class Pin {
    public:
        explicit Pin(Entry& entry) : _entry(entry) { ++_entry.Pins; }
        ~Pin() {
            if (--_entry.Pins == 0 && !_entry.Listed) {
                Free(_entry);
            }
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        Entry& _entry;
    };

    static void Free(Entry& entry);
    static SubscriptionToken NextToken();
    SubscriptionToken Append(std::unique_ptr<Entry> entry);

    // Owned; freed when removed and not pinned, or by the pin that ends last.
    std::vector<Entry*> _entries;

private:
    std::string _key;
};

template <class... Args>
class HandlerList final : public SubscriptionList {
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionList::SubscriptionList;

    // Appends the handler (an empty one too) and returns its subscription's token.
    SubscriptionToken Add(Handler handler) {
        return Append(std::make_unique<TypedEntry>(NextToken(), std::move(handler)));
    }

    // Calls every non-empty handler with `args`, by the rules above. Allocates nothing.
    void Invoke(Args... args) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            auto& entry = static_cast<TypedEntry&>(*_entries[i]);
            if (!entry.Call) {
                continue;
            }
            Pin pin(entry);
            entry.Call(args...);
        }
    }

private:
    struct TypedEntry final : Entry {
        TypedEntry(SubscriptionToken token, Handler handler) : Entry(token), Call(std::move(handler)) {}
        Handler Call;
    };
};

} // namespace Tq::EventManager::Events::Handler
