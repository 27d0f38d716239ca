#include "engine/reactive/Disposable.h"

#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace Engine {

Disposable Disposable::Create(std::function<void()> onDispose) {
    Disposable result;
    result._state = std::make_shared<State>();
    result._state->OnDispose = std::move(onDispose);
    return result;
}

void Disposable::Dispose() const {
    if (IsDisposed()) {
        return;
    }
    _state->Disposed = true;
    // Taken out first: the action may drop the last other copy of this handle.
    std::function<void()> action = std::exchange(_state->OnDispose, nullptr);
    if (action) {
        action();
    }
}

Disposable Disposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(*this);
    return *this;
}

} // namespace Engine
