/*
 * Listens to the event bus and sends design events for level stages, tutorial steps and bought
 * districts. An ordinary level load starts the constructor clock, the fight start switches Update
 * to the fight clock, and a win or a loss stops the counting. Stages and tutorial steps are
 * checked against the saved record, added to it, sent and then committed; district events leave no
 * record.
 */
#include "app/analytics/FTUECustomEvents.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/AnalyticLogger.h"
#include "app/analytics/AnalyticsProvider.h"
#include "app/saving/SaveSystem.h"
#include "battle/level/Level.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Rampart::App::Analytics {

using Saving::SaveSystem;
using Tq::EventManager::EventManager;

namespace {

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void Report(const std::string& name, std::optional<float> value) {
    const std::string colour = AnalyticLogger::ColourText(AnalyticColours::Progress);
    if (value) {
        Engine::Log::Info("<color=#{0}> {1}: {2} </color>", colour, name, *value);
    } else {
        Engine::Log::Info("<color=#{0}> {1} </color>", colour, name);
    }
    Engine::Services::Services::Analytics().DesignEvent(name, value);
}

bool IsCutSceneLevel() {
    auto* level = Corvane::Rampart::Core::Level::Instance();
    return level != nullptr && level->IsCutScene();
}

} // namespace

void FTUECustomEvents::Awake() {
    EventManager::Add(GameStatesEM::LevelLoaded, [this] { OnLevelLoaded(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::FightStarted, [this] { OnFightStarted(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnWin, [this] { OnLevelWin(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnFail, [this] { OnLevelFailed(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::CutSceneEnded, [this] { OnCutSceneEnded(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::CutSceneStarted, [this] { OnCutSceneStarted(); }).AddTo(_disposal);
    EventManager::Add(AnalyticEvent::DistrictBought, [this] { OnDistrictBought(); }).AddTo(_disposal);
    EventManager::Add<ProgressionEvents>(AnalyticEvent::Progression, [this](const ProgressionEvents& step) {
        OnProgressionEvent(step);
    }).AddTo(_disposal);
    SaveSystem::Register(*this);
    // Stages and steps are compared with this record, so until it is read each of them would count
    // as unsent.
    LoadSave();
}

void FTUECustomEvents::OnDestroy() {
    SaveSystem::UnRegister(*this);
    _disposal.Dispose();
}

void FTUECustomEvents::LoadSave() {
    // A missing or damaged record reads as a new one (the save system logs the damage).
    _ftueData = SaveSystem::Load(SaveKey, FTUEData{});
}

void FTUECustomEvents::Save() {
    SaveSystem::Save(SaveKey, _ftueData);
}

// Each frame's time goes to one clock only: the constructor's until the fight starts, the fight's
// afterwards. Neither moves while no level is started.
void FTUECustomEvents::Update() {
    if (!_levelStarted) {
        return;
    }
    (_fightStarted ? _fightDuration : _constructorDuration) += Engine::Time::DeltaTime();
}

// Calling an empty std::function throws, so a missing source becomes an event without a number
// instead.
std::optional<float> FTUECustomEvents::Read(const ProgressValues::Source& source) {
    if (!source) {
        return std::nullopt;
    }
    return source();
}

// The record lists stages without their level; it is the clearing in OnLevelLoaded that makes this
// once per level. The stage is added before SaveNow, so the commit includes it. Level 3 with stage
// 6 gives "FTUE:BetterProgression-6:Level_3".
void FTUECustomEvents::SendStage(int level, int stage, std::optional<float> value) {
    if (Contains(_ftueData.SentEventSteps, stage)) {
        return;
    }
    _ftueData.SentEventSteps.push_back(stage);
    Report(fmt::format(fmt::runtime(FTUEEventFormat), level, stage), value);
    // Committed as it is sent: a killed run must not send it again (see FTUE::Update).
    SaveSystem::SaveNow(*this);
}

void FTUECustomEvents::OnLevelLoaded() {
    const int level = AnalyticsProvider::LevelValue();
    if (level < 0) {
        return;
    }
    // Returns without marking a level as started, which is what Update and OnFightStarted look at.
    if (IsCutSceneLevel()) {
        SendStage(level, 2, Read(Values.MainCurrency));
        return;
    }
    // Only a higher level clears the list. With LastLevel 3, loading level 3 again keeps it and
    // stage 1 is not repeated; loading level 4 empties it and the stages can be sent anew.
    if (_ftueData.LastLevel < level) {
        _ftueData.SentEventSteps.clear();
        _ftueData.LastLevel = level;
    }
    _levelStarted = true;
    _constructorDuration = 0.0f;
    SendStage(level, 1, Read(Values.Wealth));
}

// Shares stage 1 with OnLevelLoaded and does not clear the record, so whichever of the two comes
// first uses that stage up.
void FTUECustomEvents::OnMapCutScene() {
    const int level = AnalyticsProvider::LevelValue();
    if (level < 0) {
        return;
    }
    SendStage(level, 1, 0.0f);
}

void FTUECustomEvents::OnFightStarted() {
    if (!_levelStarted) {
        return;
    }
    // From here Update feeds the fight clock, which leaves the constructor time fixed for stage 6
    // below.
    _fightStarted = true;
    _fightDuration = 0.0f;
    const int level = AnalyticsProvider::LevelValue();
    SendStage(level, 2, Read(Values.MainCurrency));
    SendStage(level, 3, Read(Values.TowerDps));
    // Whole seconds, with the fraction dropped: 47.9 is sent as 47.
    SendStage(level, 6, std::trunc(_constructorDuration));
    SendStage(level, 7, Read(Values.BoughtBuildings));
    SendStage(level, 8, Read(Values.MapIncome));
}

void FTUECustomEvents::OnLevelWin() {
    _fightStarted = false;
    _levelStarted = false;
    SendStage(AnalyticsProvider::LevelValue(), 4, std::trunc(_fightDuration));
}

void FTUECustomEvents::OnCutSceneEnded() {
    OnLevelWin();
}

// Losses and wins are separate stages, so a level lost twice and then won sends stage 5 once and
// stage 4 once.
void FTUECustomEvents::OnLevelFailed() {
    _fightStarted = false;
    _levelStarted = false;
    SendStage(AnalyticsProvider::LevelValue(), 5, Read(Values.TowerDps));
}

void FTUECustomEvents::OnDistrictBought() {
    // The count is part of the event's name, so without it there is nothing to send. A missing
    // building count only leaves out the value.
    if (!Values.BoughtDistricts) {
        Engine::Log::Debug(
            "Analytics: a district was bought, but nothing tells the number of bought districts");
        return;
    }
    const int districts = static_cast<int>(Values.BoughtDistricts());
    const std::string name = fmt::format(fmt::runtime(FTUEDistrictBoughtFormat), districts);
    const std::optional<float> buildings = Read(Values.BoughtBuildings);
    if (buildings) {
        AnalyticLogger::Log(name, static_cast<int>(*buildings), AnalyticColours::Progress);
    } else {
        AnalyticLogger::Log(name, AnalyticColours::Progress);
    }
    Engine::Services::Services::Analytics().DesignEvent(name, buildings);
}

// Tutorial steps have their own list, which a new level does not clear, so a step stays sent
// across levels and runs.
void FTUECustomEvents::OnProgressionEvent(ProgressionEvents step) {
    const int number = static_cast<int>(step);
    if (Contains(_ftueData.SentProgressionSteps, number)) {
        return;
    }
    _ftueData.SentProgressionSteps.push_back(number);
    const std::string name = fmt::format(fmt::runtime(FTUETutorialFormat), number);
    AnalyticLogger::Log(name, AnalyticColours::Progress);
    Engine::Services::Services::Analytics().DesignEvent(name);
    SaveSystem::SaveNow(*this);
}

} // namespace Rampart::App::Analytics
