#pragma once
// `IntExtensions`: integer counts as text for the player.

#include <string>

namespace Rampart::Core::Extensions {

class IntExtensions {
public:
    // A count of seconds as minutes and seconds in words: 61 → "1 minute 1 second",
    // 120 → "2 minutes", 59 → "59 seconds". 0 gives "0 seconds"; a negative count is an
    // invalid argument (std::invalid_argument).
    static std::string ConvertSeconds(int time);
};

} // namespace Rampart::Core::Extensions
