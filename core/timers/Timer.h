#pragma once
// Core timers and small utilities: the countdown `Timer` (this file), the repeating
// `CallbackTimer`, the height-progress tracker `DistanceCalculator`, the material
// switcher `MaterialSetter`, the editor-set `IncrementData` records and the
// `KeyListener` component. Timers are advanced by their owners; none allocates after
// construction. Uses the engine's objects, input, render data and math.
//
// `Timer`: a countdown in seconds. Main thread only, like its owners.

namespace Rampart::Core::Timers {

class Timer {
public:
    explicit Timer(float initTime) : _initTime(initTime), _currentTime(initTime) {}

    // Counts down by deltaTime while time is left; the last step may end below 0.
    void Update(float deltaTime);
    bool IsFinish() const { return _currentTime <= 0.0f; }
    void Reload() { _currentTime = _initTime; }
    // Sets both the starting and the remaining time.
    void ChangeInitTime(float newInitTime);

    float InitTime() const { return _initTime; }
    float CurrentTime() const { return _currentTime; }

private:
    float _initTime;
    float _currentTime;
};

} // namespace Rampart::Core::Timers
