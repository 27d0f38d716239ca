#pragma once
// `InsertionOrderedMap<TKey, TValue>`: a map whose walk gives its keys in the order they
// were first added, whatever their values: callers that take "the first key that..."
// get the same answer on every run and every machine, which a hashed map does not
// promise. Keys are found by a linear search with `==`, which suits the few keys the
// battle's maps hold (placement modes); it is not meant for large maps.
//
// Entries live in a vector: adding a key may move every value, so references and
// iterators are valid until the next key is added or the map is cleared.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Corvane::Rampart::Utils {

template <class TKey, class TValue>
class InsertionOrderedMap {
public:
    struct Entry {
        TKey Key;
        TValue Value;
    };
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of `key`, or null when the key was never added.
    TValue* Find(const TKey& key) {
        auto found = std::find_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& entry) { return entry.Key == key; });
        return found == _entries.end() ? nullptr : &found->Value;
    }
    const TValue* Find(const TKey& key) const { return const_cast<InsertionOrderedMap&>(*this).Find(key); }
    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    // The value of `key`; a key not added yet comes last, with a value-initialised value.
    TValue& GetOrAdd(const TKey& key) {
        if (TValue* present = Find(key)) {
            return *present;
        }
        _entries.push_back(Entry{key, TValue{}});
        return _entries.back().Value;
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Corvane::Rampart::Utils
