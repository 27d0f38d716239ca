/*
 * Reports the level lifecycle to the publisher SDK and puts up its banner. A reset sends the level
 * start and raises the inherited `IsLevelStarted`; both end hooks go through `ReportEnd`, which
 * sends the result and lowers the flag. Thus an end without a reported start is ignored.
 */
#include "app/analytics/QuillonSDKIntegration.h"

#include "app/analytics/AnalyticLogger.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <string>

namespace Rampart::App::Analytics {

using Engine::Services::LevelResult;
using Engine::Services::Services;

void QuillonSDKIntegration::Start() {
    // A duplicate copy of the reporter must not ask for the banner a second time.
    if (IsDuplicate()) {
        return;
    }
    Services::Analytics().ShowBanner();
}

void QuillonSDKIntegration::OnResetLevel() {
    const int level = LevelValue();
    // Returning here also leaves `IsLevelStarted` as it was, so a skipped level does not open a
    // start of its own.
    if (level <= 0) {
        return;
    }
    Engine::Log::Info("<color=#{0}> Quillon startLevel {1} </color>",
                      AnalyticLogger::ColourText(AnalyticColours::LevelStart), level);
    Services::Analytics().LevelStart(std::to_string(level), true, "", "");
    IsLevelStarted = true;
}

void QuillonSDKIntegration::OnLevelFailed() {
    ReportEnd(false);
}

void QuillonSDKIntegration::OnLevelWin() {
    ReportEnd(true);
}

void QuillonSDKIntegration::ReportEnd(bool won) {
    if (!IsLevelStarted) {
        return;
    }
    const int level = LevelValue();
    if (won) {
        Engine::Log::Info("<color=#{0}> Quillon endLevel win {1} </color>",
                          AnalyticLogger::ColourText(AnalyticColours::LevelWon), level);
    } else {
        Engine::Log::Info("<color=#{0}> Quillon endLevel lose {1} </color>",
                          AnalyticLogger::ColourText(AnalyticColours::LevelLost), level);
    }
    Services::Analytics().LevelFinished(std::to_string(level), won ? LevelResult::Win : LevelResult::Lose, "",
                                        "", "");
    IsLevelStarted = false;
}

} // namespace Rampart::App::Analytics
