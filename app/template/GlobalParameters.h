#pragma once
// `GlobalParameters`: the template's saved values. "SkinIDG" (the template skin),
// "LEVELNUM" (a level number kept as text, "1" when absent) and "ATTEMPT_COUNT_" + the
// current level's number (attempts on that level). Number text is written in the
// classic form ("2.5") whatever the machine's locale, and read the same way; a text
// that is not a number reads as the default with a warning.

#include <string>
#include <string_view>

namespace Rampart::App::Template {

class GlobalParameters {
public:
    GlobalParameters() = delete;

    static constexpr std::string_view SkinIDKey = "SkinIDG";
    static constexpr std::string_view DoubleLevelNumberKey = "LEVELNUM";
    static constexpr std::string_view AttemptCountKeyPrefix = "ATTEMPT_COUNT_";

    static int SkinID();
    static void SetSkinID(int value);

    static double DoubleLevelNumber();
    // A value that is not finite cannot be read back: refused (broken contract).
    static void SetDoubleLevelNumber(double value);

    // Kept per LevelManager::CurrentLevelIndex: a replayed older level counts on its own key.
    static int AttemptCount();
    static void SetAttemptCount(int value);
    static std::string AttemptCountKey();
};

} // namespace Rampart::App::Template
