#pragma once
// Where the review's saved flag is kept. It belongs to the save system; until that is
// here it is the int "HasRateGame" in the engine's preferences store, the same key and
// form the save system stores, so moving it changes nothing saved.

#include <string_view>

namespace Rampart::App::Review {

class ReviewSaves {
public:
    ReviewSaves() = delete;

    static int LoadInt(std::string_view key, int defaultValue);
    static void SaveInt(std::string_view key, int value);
};

} // namespace Rampart::App::Review
