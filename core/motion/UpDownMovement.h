#pragma once
// `UpDownMovement`: while enabled, bobs its object up and down about the height it had
// when enabled, at a steady speed, optionally after a random delay so that a row of
// them does not move in step.

#include "core/behaviours/ExtendedKineBehavior.h"
#include "engine/tweens/Ease.h"

#include <string>

namespace Rampart::Core::Motion {

class UpDownMovement : public Behaviours::ExtendedKineBehavior<> {
public:
    enum class Direction { Up = 0, Down = 1 };

    // Metres above and below the resting height.
    float _offset = 1.0f;
    // Metres per second; 0 or less stands still.
    float _speed = 1.0f;
    bool _randomDelay = true;
    // Seconds.
    float _maxDelay = 3.0f;
    Direction _startDirection = Direction::Up;
    Engine::Ease _ease = Engine::Ease::Linear;

    float InitialPositionY() const { return _initialPositionY; }

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "UpDownMovement"; }

private:
    void StartMovement();
    void MoveUp();
    void MoveDown();
    void MoveTo(float height, float distance, bool upNext);

    float _initialPositionY = 0.0f;
};

} // namespace Rampart::Core::Motion
