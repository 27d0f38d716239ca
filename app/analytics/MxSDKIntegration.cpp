/*
 * Mirrors the level lifecycle into the SDK as progression events paired by the inherited
 * `IsLevelStarted` flag. A reset with a positive level number sends Start and raises the flag; a
 * win or a loss sends its result and lowers it. An end hook that finds the flag down sends
 * nothing, so a second end for the same start is dropped.
 */
#include "app/analytics/MxSDKIntegration.h"

#include "app/analytics/AnalyticLogger.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <string>

namespace Rampart::App::Analytics {

using Engine::Services::ProgressionStatus;
using Engine::Services::Services;

void MxSDKIntegration::OnCreated() {
    Services::Analytics().Initialise();
}

void MxSDKIntegration::OnResetLevel() {
    const int level = LevelValue();
    if (level <= 0) {
        return;
    }
    Engine::Log::Info("<color=#{0}> Mx startLevel {1} </color>",
                      AnalyticLogger::ColourText(AnalyticColours::LevelStart), level);
    Services::Analytics().ProgressionEvent(ProgressionStatus::Start, std::to_string(level));
    IsLevelStarted = true;
}

void MxSDKIntegration::OnLevelFailed() {
    if (!IsLevelStarted) {
        return;
    }
    // Read afresh here, not remembered from the start, so the end carries whatever number
    // `LevelValue` gives at this moment.
    const int level = LevelValue();
    Engine::Log::Info("<color=#{0}> Mx endLevel lose {1} </color>",
                      AnalyticLogger::ColourText(AnalyticColours::LevelLost), level);
    Services::Analytics().ProgressionEvent(ProgressionStatus::Fail, std::to_string(level));
    IsLevelStarted = false;
}

void MxSDKIntegration::OnLevelWin() {
    if (!IsLevelStarted) {
        return;
    }
    const int level = LevelValue();
    Engine::Log::Info("<color=#{0}> Mx endLevel win {1} </color>",
                      AnalyticLogger::ColourText(AnalyticColours::LevelWon), level);
    Services::Analytics().ProgressionEvent(ProgressionStatus::Complete, std::to_string(level));
    IsLevelStarted = false;
}

} // namespace Rampart::App::Analytics
