#pragma once
// Test double of the haptics: remembers every pulse asked for, in order.

#include "engine/services/Haptics.h"

#include <vector>

namespace Engine::Services {

class RecordingHaptics final : public IHaptics {
public:
    bool Available = true;
    std::vector<HapticKind> Played;
    int Cancels = 0;

    bool IsAvailable() override { return Available; }
    void Play(HapticKind kind) override {
        if (Available) {
            Played.push_back(kind);
        }
    }
    void CancelAll() override { ++Cancels; }
};

} // namespace Engine::Services
