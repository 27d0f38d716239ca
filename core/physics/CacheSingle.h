#pragma once
// `CacheSingle<T>`: one process-wide slot per type argument, for values that are made
// once and then shared by everyone who asks for that type (the physics query buffers
// of PhysicCacheBinder.h). T is a handle-like type (a pointer, a `Ref`) whose
// value-initialised form reads as empty.
//
// Main thread only. The slot lives for the run; nothing clears it unless asked.

#include <utility>

namespace Rampart::Core::Physics {

template <class T>
class CacheSingle {
public:
    CacheSingle() = delete;

    // Replaces whatever the slot held.
    static void Bind(T obj) { _instance = std::move(obj); }
    // The slot; empty until Bind, and again after Clear.
    static const T& Read() { return _instance; }
    static void Clear() { _instance = T{}; }

private:
    // Value-initialised, so a pointer slot is constant-initialised to null and reads as
    // empty even before any dynamic initialisation of the program has run.
    inline static T _instance{};
};

} // namespace Rampart::Core::Physics
