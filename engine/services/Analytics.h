#pragma once
// What the game reports to its outside analytics (reached by Services::Analytics()):
// the analytics SDK's design events (a name and an optional number) and progression
// events (start, complete or fail of a level), and the publisher SDK's own reporting
// calls (level start and finish, unlocks, the banner). The publisher's advertisements
// are Publisher.h; its reporting lives here because it is fire and forget like the
// rest: no call returns a result and nothing is awaited. Main thread only. See
// Services.h.

#include <optional>
#include <string_view>

namespace Engine::Services {

enum class ProgressionStatus { Start, Complete, Fail };

enum class LevelResult { Win, Lose };

enum class UnlockCondition { Buy };

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Analytics SDK. Initialising twice is harmless.
    virtual void Initialise() = 0;
    // `value` empty: the event is sent without a number.
    virtual void DesignEvent(std::string_view name, std::optional<float> value = std::nullopt) = 0;
    // `progression` is the level's text, as the game gives it.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;

    // Publisher SDK.
    virtual void LevelStart(std::string_view levelId, bool measureFrameRate, std::string_view skin,
                            std::string_view gameType) = 0;
    virtual void LevelFinished(std::string_view levelId, LevelResult result, std::string_view reason,
                               std::string_view enemy, std::string_view gameType) = 0;
    virtual void Unlock(std::string_view contentId, UnlockCondition condition) = 0;
    virtual void ShowBanner() = 0;
};

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view LevelResultName(LevelResult result);
std::string_view UnlockConditionName(UnlockCondition condition);

} // namespace Engine::Services
