#pragma once
// `CacheMany<T>`: a process-wide list per type argument, handing out tokens (list
// positions) for the values bound into it. Removing a value empties its entry but keeps
// the list's length, so every other token stays valid; tokens are never reused. Only
// `Clear` invalidates old tokens. T is a handle-like type (a pointer, a `Ref`) whose
// value-initialised form reads as empty.
//
// Main thread only. No game code uses it yet; it is kept beside CacheSingle for the
// per-owner buffers that may need it.

#include "engine/log/Contract.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Rampart::Core::Physics {

template <class T>
class CacheMany {
public:
    CacheMany() = delete;

    // Appends obj and returns its token. `bufferDefaultSize` is a capacity hint for the
    // first bind only (negative hints are ignored).
    static int Bind(T obj, int bufferDefaultSize) {
        if (_instances.empty() && bufferDefaultSize > 0) {
            _instances.reserve(static_cast<std::size_t>(bufferDefaultSize));
        }
        _instances.push_back(std::move(obj));
        return static_cast<int>(_instances.size()) - 1;
    }

    // The entry at the token: empty once removed. A token this list never handed out
    // (or one from before Clear) is a broken contract and reads as empty.
    static T Read(int token) {
        if (!IsValid(token)) {
            Engine::ContractFailed("CacheMany::Read refused: token {0} was not handed out by Bind "
                                   "(or the list was cleared since)",
                                   token);
            return T{};
        }
        return _instances[static_cast<std::size_t>(token)];
    }

    // Empties the entry; the list keeps its length. An unknown token is a broken contract
    // and changes nothing.
    static void Remove(int token) {
        if (!IsValid(token)) {
            Engine::ContractFailed("CacheMany::Remove refused: token {0} was not handed out by Bind "
                                   "(or the list was cleared since)",
                                   token);
            return;
        }
        _instances[static_cast<std::size_t>(token)] = T{};
    }

    // Forgets every entry; old tokens become invalid and the next Bind returns 0.
    static void Clear() { _instances.clear(); }

    // Entries ever bound since the last Clear, removed ones included.
    static int Count() { return static_cast<int>(_instances.size()); }

private:
    static bool IsValid(int token) { return token >= 0 && token < Count(); }

    inline static std::vector<T> _instances;
};

} // namespace Rampart::Core::Physics
