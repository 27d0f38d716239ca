#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace Engine {

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    if (item.IsDisposed()) {
        return;
    }
    // Pruned only when the vector would grow, so adding stays amortised constant time.
    if (_items.size() == _items.capacity()) {
        std::erase_if(_items, [](const Disposable& held) { return held.IsDisposed(); });
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    DisposeHeld();
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    DisposeHeld();
}

int CompositeDisposable::Count() const {
    int count = 0;
    for (const Disposable& item : _items) {
        count += item.IsDisposed() ? 0 : 1;
    }
    return count;
}

void CompositeDisposable::DisposeHeld() {
    // Ending an item may run code that adds to or clears this composite, so the items
    // are moved out before the first one ends. What is added meanwhile stays held
    // (after Dispose, Add ends it at once instead).
    std::vector<Disposable> ending;
    ending.swap(_items);
    for (const Disposable& item : ending) {
        item.Dispose();
    }
}

} // namespace Engine
