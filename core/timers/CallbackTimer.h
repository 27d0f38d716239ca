#pragma once
// `CallbackTimer`: calls its callback every `interval` seconds of the time its owner
// feeds it, while started. At most one call per update: the time past the interval is
// dropped, so a long frame does not catch up.

#include <functional>
#include <utility>

namespace Rampart::Core::Timers {

class CallbackTimer {
public:
    // `callback` may be empty (the timer then only counts).
    CallbackTimer(float interval, std::function<void()> callback)
        : _interval(interval), _callback(std::move(callback)) {}

    // Seconds between calls.
    float Interval() const { return _interval; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsStarted() const { return _isStarted; }

    // Nothing unless started; adds `value` seconds, and once the interval is reached
    // restarts from 0 and calls the callback.
    void Update(float value);
    void Start() { _isStarted = true; }
    void Unpause() { _isStarted = true; }
    // Stops counting, keeping the elapsed time.
    void Pause() { _isStarted = false; }
    // Stops counting and forgets the elapsed time.
    void Stop() {
        _isStarted = false;
        _elapsedTime = 0.0f;
    }
    // Forgets the elapsed time, started or not.
    void Reset() { _elapsedTime = 0.0f; }

private:
    float _interval;
    std::function<void()> _callback;
    float _elapsedTime = 0.0f;
    bool _isStarted = false;
};

} // namespace Rampart::Core::Timers
