#pragma once
// Per-level progress stages, bought districts and tutorial steps as design events.
//
// Stages: "FTUE:BetterProgression-<stage>:Level_<level>" with a value, each sent at
// most once per level number (a retried level sends nothing again until a higher
// level loads): 1 on a level load (the player's wealth), 2, 3, 6, 7, 8 when the fight
// starts (main currency, tower damage per second, seconds in the constructor, bought
// map buildings, map income claimed), 4 on a win or the end of the opening cut scene
// (seconds of fight), 5 on a loss (tower damage per second). A cut-scene level sends
// only stage 2 when it loads.
// Tutorial steps: "FIX:TUTORIAL:Step_<n>" without a value, each once for as long as
// the saved record lasts. Bought districts: "FTUE:META:District_<n>" with the number
// of bought buildings.
//
// The record (what was sent) is saved under "FTUECustomEvents" and committed as each
// event is sent, so a killed run sends none of them again; a save-all saves it too.
// A missing or damaged record reads as a new one.
//
// The values that belong to the economy, the tower and the map come through
// `ProgressValues`, filled in by the scene wiring; a value without its source is left
// out of the event (the event is still sent, once, without a number).

#include "app/analytics/ProgressionEvents.h"
#include "app/saving/ISaveable.h"
#include "core/events/EventDisposal.h"
#include "engine/json/Field.h"
#include "engine/objects/Behaviour.h"

#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Analytics {

// Where the stages' values come from; an empty source leaves its value out.
struct ProgressValues {
    using Source = std::function<float()>;
    // Main currency + money spent on grid zones + income for selling every module at
    // multiplier 1 + currency spent on permanent upgrades, all of the current level.
    Source Wealth;
    // The count of the main currency.
    Source MainCurrency;
    // The tower's damage per second.
    Source TowerDps;
    // Bought map buildings and districts of the progression map.
    Source BoughtBuildings;
    Source BoughtDistricts;
    // The total map income of Money claimed so far.
    Source MapIncome;
};

class FTUECustomEvents final : public Engine::Behaviour, public Saving::ISaveable {
public:
    static constexpr std::string_view SaveKey = "FTUECustomEvents";
    static constexpr std::string_view FTUEEventFormat = "FTUE:BetterProgression-{1}:Level_{0}";
    static constexpr std::string_view FTUETutorialFormat = "FIX:TUTORIAL:Step_{0}";
    static constexpr std::string_view FTUEDistrictBoughtFormat = "FTUE:META:District_{0}";

    struct FTUEData {
        // Stages already sent for LastLevel.
        std::vector<int> SentEventSteps;
        // ProgressionEvents values already sent.
        std::vector<int> SentProgressionSteps;
        int LastLevel = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("SentEventSteps", &FTUEData::SentEventSteps),
                                   Engine::Field("SentProgressionSteps", &FTUEData::SentProgressionSteps),
                                   Engine::Field("LastLevel", &FTUEData::LastLevel));
        }
    };

    // Set by the scene wiring.
    ProgressValues Values;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void LoadSave() override;
    void Save() override;

    // The map scene opened for its cut scene: stage 1 with value 0.
    void OnMapCutScene();

    const FTUEData& Data() const { return _ftueData; }
    bool IsLevelStarted() const { return _levelStarted; }
    bool IsFightStarted() const { return _fightStarted; }

    std::string TypeName() const override { return "FTUECustomEvents"; }

private:
    void OnLevelLoaded();
    void OnFightStarted();
    void OnLevelWin();
    void OnLevelFailed();
    void OnCutSceneEnded();
    void OnCutSceneStarted() {}
    void OnDistrictBought();
    void OnProgressionEvent(ProgressionEvents step);

    void SendStage(int level, int stage, std::optional<float> value);
    static std::optional<float> Read(const ProgressValues::Source& source);

    FTUEData _ftueData;
    bool _fightStarted = false;
    bool _levelStarted = false;
    float _fightDuration = 0.0f;
    float _constructorDuration = 0.0f;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::Analytics
