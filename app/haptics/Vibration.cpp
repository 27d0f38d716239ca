/*
 * Gates a short pulse on the saved switch and on device support, then hands it to a replaceable
 * backend kept in one static slot. The default backend calls the haptics service directly, so a
 * peek neither waits for nor restarts the minimum interval kept by VibrationManager.
 */
#include "app/haptics/Vibration.h"

#include "app/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

namespace Rampart::App::Haptics {

namespace {

std::shared_ptr<IVibrationBackend>& BackendSlot() {
    static std::shared_ptr<IVibrationBackend> backend = std::make_shared<HapticsPeekBackend>();
    return backend;
}

} // namespace

void Vibration::VibratePeek() {
    // Reads the saved preference, not the applied flag, so this works before
    // VibrationManager::Init has run.
    if (!VibrationManager::VibrateEnabled() || !VibrationManager::IsVibrationAvailable()) {
        return;
    }
    // Held for the call, so a backend that replaces itself while playing stays alive.
    const std::shared_ptr<IVibrationBackend> backend = BackendSlot();
    if (!backend) {
        Engine::Log::Debug("Vibration: no peek backend is installed; nothing played");
        return;
    }
    backend->VibratePeek();
}

void Vibration::SetBackend(std::shared_ptr<IVibrationBackend> backend) {
    BackendSlot() = std::move(backend);
}

const std::shared_ptr<IVibrationBackend>& Vibration::Backend() {
    return BackendSlot();
}

void HapticsPeekBackend::VibratePeek() {
    Engine::Services::Services::Haptics().Play(Engine::Services::HapticKind::LightImpact);
}

} // namespace Rampart::App::Haptics
