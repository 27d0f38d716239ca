#include "app/analytics/FTUE.h"

#include "app/analytics/AnalyticLogger.h"
#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace Rampart::App::Analytics {

using Saving::SaveSystem;

void FTUE::Start() {
    SaveSystem::Register(*this);
    LoadSave();
}

void FTUE::OnDestroy() {
    SaveSystem::UnRegister(*this);
}

void FTUE::LoadSave() {
    _timeInGame = SaveSystem::Load(SaveKey_TimeInGame, 0.0f);
    _targetTime = SaveSystem::Load(SaveKey_TargetTime, 0.0f);
    // A damaged store must not make the clock run backwards or stall on NaN.
    if (!std::isfinite(_timeInGame) || _timeInGame < 0.0f) {
        _timeInGame = 0.0f;
    }
    if (!std::isfinite(_targetTime) || _targetTime < 0.0f) {
        _targetTime = 0.0f;
    }
    PickStep();
    if (_targetTime == 0.0f) {
        _targetTime = _currentFtueStep.Step;
    }
    _loaded = true;
}

void FTUE::Save() {
    // Before the first frame the sums are not read yet; writing them would wipe the
    // saved play time.
    if (!_loaded) {
        return;
    }
    SaveSystem::Save(SaveKey_TimeInGame, _timeInGame);
    SaveSystem::Save(SaveKey_TargetTime, _targetTime);
}

void FTUE::PickStep() {
    for (const FTUEStep& step : _ftueSteps) {
        if (step.UntilTime > _timeInGame) {
            _currentFtueStep = step;
            return;
        }
    }
    _currentFtueStep = {};
}

void FTUE::Update() {
    if (!_loaded || _currentFtueStep.UntilTime == 0.0f) {
        return;
    }
    _timeInGame += Engine::Time::DeltaTime();
    if (!(_targetTime < _timeInGame)) {
        return;
    }
    Send();
    if (_timeInGame > _currentFtueStep.UntilTime) {
        PickStep();
    }
    _targetTime += _currentFtueStep.Step;
    // A run killed after this milestone must not send it again, and the save-all at
    // quit comes too late for that. Committed right after the event rather than before:
    // a killed process loses nothing the commit has written (only the flush to the disk
    // may be cut short), so this way a kill during the commit repeats nothing either.
    SaveSystem::SaveNow(*this);
}

void FTUE::Send() {
    const int seconds = static_cast<int>(_targetTime);
    Engine::Log::Info("<color=#{0}> FTUE: {1} </color>",
                      AnalyticLogger::ColourText(AnalyticColours::PlayTime), seconds);
    Engine::Services::Services::Analytics().DesignEvent(fmt::format("FTUE:TimeInGame:{0}", seconds));
}

} // namespace Rampart::App::Analytics
