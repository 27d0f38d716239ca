#pragma once
// `AnimatorStateInfo`: what an `Animator` tells of the state a layer plays (or is
// fading into), as a value copied at the call; it does not follow later frames.

#include "engine/animation/AnimatorHash.h"

#include <cstdint>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    // Hashes of the state's name and of "<layer name>.<state name>"; 0 without a state.
    int32_t ShortNameHash = 0;
    int32_t FullPathHash = 0;
    // Loops done plus the fraction of the current one: 0 at the start, 1 at the end of the
    // first pass. It goes on growing past 1 for a state that does not loop, which then
    // holds its last frame.
    float NormalizedTime = 0.0f;
    // Seconds of one pass at speed 1.
    float Length = 0.0f;
    // The state's speed with its speed parameter applied (the animator's own speed aside).
    float Speed = 0.0f;
    bool Loop = false;

    // True when `name` is the state's name or its full path.
    bool IsName(std::string_view name) const {
        const int32_t hash = AnimatorHash(name);
        return ShortNameHash != 0 && (hash == ShortNameHash || hash == FullPathHash);
    }
};

} // namespace Engine
