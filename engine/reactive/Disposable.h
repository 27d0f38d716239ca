#pragma once
// `Disposable`: the handle of something that can be ended once — a timer, a
// subscription. `Dispose` ends it; the first call runs the release action, later calls
// (from any copy) do nothing. Copies name the same thing, and a default-made handle
// names nothing and reads as disposed.
//
// Dropping a handle does not end what it names: a timer whose handle is thrown away
// still runs. Keep the handle in a `CompositeDisposable` (which ends everything it
// holds when it is destroyed), or tie the timer to its owner component.

#include <functional>
#include <memory>

namespace Engine {

class CompositeDisposable;

class Disposable {
public:
    // Names nothing: reads as disposed, and disposing it does nothing.
    Disposable() = default;

    // A live handle; `onDispose` (may be empty) runs on the first Dispose.
    static Disposable Create(std::function<void()> onDispose = {});

    // Ends it: marks every copy disposed, then runs the release action (once). Safe to
    // call from inside the thing it ends (a timer disposing itself from its callback).
    void Dispose() const;

    // True once disposed — also when what it names has ended by itself (a one-shot timer
    // that has fired) — and for a default-made handle.
    bool IsDisposed() const { return !_state || _state->Disposed; }

    // Keeps the handle in `composite` and returns it, so that starting something and
    // keeping its handle read as one expression: `Timers::Once(...).AddTo(_disposable);`.
    Disposable AddTo(CompositeDisposable& composite) const;

private:
    struct State {
        std::function<void()> OnDispose;
        bool Disposed = false;
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
