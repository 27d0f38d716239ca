#pragma once
// Play time: while the game runs at a non-zero time scale, the scaled time is summed
// across runs and reported as "FTUE:TimeInGame:<seconds>" at steps that widen as play
// goes on (by default every 10 s up to 120 s, then every 30 s up to 1200 s: 48 events,
// then none). Each milestone is sent once; at most one per frame.
//
// The two sums are saved under "Analytics.FTUE.Time" and "Analytics.FTUE.LastTime",
// and committed as each milestone is sent, so a killed run repeats none. The
// component registers with the save system, so a save-all (the app going to the
// background or quitting) keeps the play time for the next run; a LocalSaver that
// references it saves it as well.

#include "app/saving/ISaveable.h"
#include "engine/objects/Behaviour.h"

#include <string_view>
#include <vector>

namespace Rampart::App::Analytics {

class FTUE final : public Engine::Behaviour, public Saving::ISaveable {
public:
    static constexpr std::string_view SaveKey_TimeInGame = "Analytics.FTUE.Time";
    static constexpr std::string_view SaveKey_TargetTime = "Analytics.FTUE.LastTime";

    struct FTUEStep {
        // Seconds of play up to which this step applies; 0 ends the reporting.
        float UntilTime = 0.0f;
        // Seconds between two milestones.
        float Step = 0.0f;
        bool operator==(const FTUEStep&) const = default;
    };

    // Set in the editor: the steps in order of UntilTime.
    std::vector<FTUEStep> _ftueSteps{{120.0f, 10.0f}, {1200.0f, 30.0f}};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadSave() override;
    void Save() override;

    float TimeInGame() const { return _timeInGame; }
    float TargetTime() const { return _targetTime; }
    const FTUEStep& CurrentStep() const { return _currentFtueStep; }

    std::string TypeName() const override { return "FTUE"; }

private:
    void PickStep();
    void Send();

    FTUEStep _currentFtueStep;
    float _timeInGame = 0.0f;
    float _targetTime = 0.0f;
    bool _loaded = false;
};

} // namespace Rampart::App::Analytics
