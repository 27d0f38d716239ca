#pragma once
// `FightSettings`: one level's fight as its level data describe it: the mode, the
// money-tower countdown, the pause between waves, the waves in order and the fight
// camera's framing.

#include "app/camerarig/LensrigCameraSettings.h"
#include "battle/data/WaveConfig.h"
#include "battle/fight/FightMode.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"

#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Fighting {

struct FightSettings {
    Levels::WinConditions::FightMode FightMode = Levels::WinConditions::FightMode::KillEveryone;
    // Seconds: the money-tower countdown.
    float Time = 0.0f;
    // Seconds between two waves.
    float DelayBetweenWaves = 0.0f;
    std::vector<Data::WaveConfig> Waves;
    // The fight camera's distance; its Offset is the aim point's starting offset.
    ::Rampart::App::CameraRig::LensrigCameraSettings CameraSettings;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("FightMode", &FightSettings::FightMode),
                               Engine::Field("Time", &FightSettings::Time),
                               Engine::Field("DelayBetweenWaves", &FightSettings::DelayBetweenWaves),
                               Engine::Field("Waves", &FightSettings::Waves),
                               Engine::Field("CameraSettings", &FightSettings::CameraSettings));
    }
};

} // namespace Corvane::Rampart::Core::Fighting
