#include "app/levels/LevelPosition.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Rampart::App::Levels {

LevelPosition LevelPosition::Resolve(int position, std::size_t tutorialCount, std::size_t mainCount) {
    if (position < 0) {
        throw std::domain_error(
            fmt::format("level position {0} is below 0; positions count from 0", position));
    }
    const auto at = static_cast<std::size_t>(position);
    if (at < tutorialCount) {
        return LevelPosition{true, position};
    }
    if (mainCount == 0) {
        throw std::domain_error(fmt::format(
            "level position {0} is past the {1} tutorial levels and there is no main level to wrap into",
            position, tutorialCount));
    }
    // The remainder in whole numbers. Taken in single precision, as x - floor(x / M) * M,
    // it agrees for every position below 2^24 and goes wrong past that (it can come out
    // negative, which would name an entry before the list).
    const std::size_t remainder = (at - tutorialCount) % mainCount;
    return LevelPosition{false, static_cast<int>(remainder)};
}

} // namespace Rampart::App::Levels
