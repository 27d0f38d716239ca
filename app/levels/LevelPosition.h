#pragma once
// The level position rule: which entry of the levels configuration a level position
// names. With T tutorial and M main levels, position i names Tutorial[i] when i < T,
// otherwise Main[r] with r the non-negative remainder of i - T divided by M. Both
// levels managers use it.

#include <cstddef>

namespace Rampart::App::Levels {

class LevelPosition {
public:
    // Whether the position falls in the tutorial list, and the index in that list.
    bool InTutorial = false;
    int Index = 0;

    // Throws std::domain_error for a position below 0, and for a position at or past
    // the tutorial when there is no main level.
    static LevelPosition Resolve(int position, std::size_t tutorialCount, std::size_t mainCount);
};

} // namespace Rampart::App::Levels
