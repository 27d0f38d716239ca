#pragma once
// `Vibration`: the older haptics facade, one short "peek" pulse after a purchase.
// It forwards to the installed backend; the one installed from the start plays a light
// pulse through the platform's haptics (HapticsPeekBackend).

#include "app/haptics/IVibrationBackend.h"

#include <memory>

namespace Rampart::App::Haptics {

class Vibration {
public:
    Vibration() = delete;

    // Plays the peek when the haptics switch is on, the device supports pulses and a
    // backend is installed; otherwise nothing.
    static void VibratePeek();

    // Null: no backend (the peek then plays nothing).
    static void SetBackend(std::shared_ptr<IVibrationBackend> backend);
    static const std::shared_ptr<IVibrationBackend>& Backend();
};

// The peek as a light impact of the platform's haptics.
class HapticsPeekBackend final : public IVibrationBackend {
public:
    void VibratePeek() override;
};

} // namespace Rampart::App::Haptics
