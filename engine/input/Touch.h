#pragma once
// One finger on the screen as the game sees it during one frame.

#include "engine/math/Vector2.h"

namespace Engine {

// Where a finger is in its life, as of the current frame. A touch is reported
// Began in the frame its press took effect, Moved or Stationary while it stays,
// Ended (lifted) or Canceled (taken away by the system) in its last frame, and is
// gone from the next frame on.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = -1;     // stable for the life of the touch; -1 marks "no touch"
    Vector2 Position;      // screen pixels, y up from the bottom-left corner
    Vector2 DeltaPosition; // pixels moved since the previous frame; zero in the Began frame
    TouchPhase Phase = TouchPhase::Canceled;
};

} // namespace Engine
