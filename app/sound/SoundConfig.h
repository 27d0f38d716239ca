#pragma once
// `SoundConfig`: "Configs/SoundConfig", the effect library and the two music loops.
// Clips are named by resource path (AudioClipJson.h).

#include "app/sound/ISoundLibrary.h"
#include "app/sound/SoundContainer.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Sound {

class SoundConfig : public Core::Config::ObjectConfig<SoundConfig>, public ISoundLibrary {
public:
    static constexpr std::string_view FullName = "Rampart::App::Sound::SoundConfig";

    // The build-stage music.
    SoundContainer ConstructorMusic;
    // The fight music.
    SoundContainer FightMusic;

    const std::vector<SoundContainer>& GetAllSound() const override { return _sounds; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("ConstructorMusic", &SoundConfig::ConstructorMusic),
                               Engine::Field("FightMusic", &SoundConfig::FightMusic),
                               Engine::Field("_sounds", &SoundConfig::_sounds));
    }

private:
    std::vector<SoundContainer> _sounds;
};

} // namespace Rampart::App::Sound
