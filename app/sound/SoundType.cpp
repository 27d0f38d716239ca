/*
 * Scans the member table for the name; 11, which no entry has, gives "11".
 */
#include "app/sound/SoundType.h"

namespace Rampart::App::Sound {

std::string SoundTypeName(SoundType type) {
    for (const auto& [member, name] : SoundTypeMembers) {
        if (member == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Rampart::App::Sound
