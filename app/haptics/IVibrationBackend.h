#pragma once
// What plays the older facade's short "peek" pulse (Vibration.h).

namespace Rampart::App::Haptics {

class IVibrationBackend {
public:
    virtual ~IVibrationBackend() = default;
    virtual void VibratePeek() = 0;
};

} // namespace Rampart::App::Haptics
