#pragma once
// `PlayerStats`: the saved play and win counters, each a number kept as text in the
// save store ("PlaysCount", "WinsCount"; "0" when absent). The text is written in the
// classic form ("1.5") whatever the machine's locale, and read the same way. A text
// that is not a number reads as 0 with a warning and stays as it is until the next
// write.

#include <string_view>

namespace Rampart::App::GameState {

class PlayerStats {
public:
    PlayerStats() = delete;

    static constexpr std::string_view PlaysCountKey = "PlaysCount";
    static constexpr std::string_view WinsCountKey = "WinsCount";

    static double PlaysCount();
    // A value that is not finite cannot be read back: refused (broken contract), the
    // saved text is kept.
    static void SetPlaysCount(double value);
    static double WinsCount();
    static void SetWinsCount(double value);

private:
    static double Read(std::string_view key);
    static void Write(std::string_view key, double value);
};

} // namespace Rampart::App::GameState
