#pragma once
// `PerRuntime<T>`: one `T` per running engine, driven by a frame hook of that engine —
// the shape of the input dispatchers, which must exist once whatever number of
// components ask for them. The hook owns the object, so it goes with the runtime's
// hook list; the registry only finds it again, and forgets it when it goes.
//
// `T` is made with `T(Runtime&)` and hooked to call `T::RunFrame()`; it may keep its
// constructor and destructor private and befriend `PerRuntime<T>`. Main thread only.

#include "engine/loop/Runtime.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class PerRuntime {
public:
    // The current engine's object, made and hooked to `phase` on the first call; null
    // with no engine running.
    static T* Ensure(FramePhase phase) {
        if (!Runtime::HasCurrent()) {
            return nullptr;
        }
        Runtime& runtime = Runtime::Current();
        for (const Entry& entry : Entries()) {
            if (entry.Owner == &runtime) {
                return entry.Object;
            }
        }
        std::shared_ptr<T> object(new T(runtime), [](T* gone) {
            std::erase_if(Entries(), [gone](const Entry& entry) { return entry.Object == gone; });
            delete gone;
        });
        Entries().push_back(Entry{&runtime, object.get()});
        runtime.AddFrameHook(phase, [object] { object->RunFrame(); });
        return object.get();
    }

private:
    struct Entry {
        Runtime* Owner;
        T* Object;
    };

    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace Engine
