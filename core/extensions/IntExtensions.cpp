/*
 * Spells a count of seconds in words by joining a minutes part and a seconds part, each ending in
 * a blank and left out when zero.
 */
#include "core/extensions/IntExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Rampart::Core::Extensions {

std::string IntExtensions::ConvertSeconds(int time) {
    if (time < 0) {
        throw std::invalid_argument("time must not be less than 0");
    }
    if (time == 0) {
        // Both parts would be empty, leaving no trailing blank to cut.
        return "0 seconds";
    }
    int minutes = time / 60;
    int seconds = time % 60;
    std::string text;
    if (time >= 60) {
        text += fmt::format("{} minute{}", minutes, minutes > 1 ? "s " : " ");
    }
    if (seconds > 0) {
        text += fmt::format("{} second{}", seconds, seconds > 1 ? "s " : " ");
    }
    // For 90 the text is "1 minute 30 seconds " here, and only the last part's blank goes.
    text.pop_back();
    return text;
}

} // namespace Rampart::Core::Extensions
