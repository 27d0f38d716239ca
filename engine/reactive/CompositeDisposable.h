#pragma once
// `CompositeDisposable`: the handles of one owner, ended together. A component keeps
// one as a member and adds the handles of the timers it starts:
//
//     Timers::Once(Delay, [this] { IsInCooldown = false; }).AddTo(_disposable);
//
// It ends everything it holds when it is destroyed, so a callback that captured its
// owner never runs after the owner is gone; it is neither copied nor moved, since two
// holders would end each other's timers. Handles that have ended by themselves are
// dropped from time to time as new ones come, so a composite that is filled for a whole
// run does not grow without bound. Main thread only.

#include "engine/reactive/Disposable.h"

#include <vector>

namespace Engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Keeps `item`; once this composite is disposed, an added item is disposed at once.
    void Add(Disposable item);

    // Ends every held item and forgets them; the composite stays usable. An item added
    // by one of those endings is kept.
    void Clear();

    // Ends every held item, and every item added from now on.
    void Dispose();

    bool IsDisposed() const { return _disposed; }

    // Held items that have not ended yet.
    int Count() const;

private:
    void DisposeHeld();

    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Engine
