#pragma once
// `AnalyticListenersHandler`: keeps the record of the player-action listeners on its
// scene object and below it: at creation it registers with the save system, reads the
// record under "AnalyticData" (a new one when missing or damaged) and initialises each
// listener with it; a save-all writes it back.

#include "app/analytics/AnalyticData.h"
#include "app/analytics/PlayerActionListener.h"
#include "app/saving/ISaveable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Rampart::App::Analytics {

class AnalyticListenersHandler final : public Engine::Behaviour, public Saving::ISaveable {
public:
    static constexpr std::string_view PlayerDataSaveKey = "AnalyticData";

    void Awake() override;
    void OnDestroy() override;

    void LoadSave() override;
    void Save() override;

    const AnalyticData& Data() const { return *_analyticData; }
    int ListenerCount() const { return static_cast<int>(_playerActionListeners.size()); }
    std::string TypeName() const override { return "AnalyticListenersHandler"; }

private:
    std::shared_ptr<AnalyticData> _analyticData = std::make_shared<AnalyticData>();
    std::vector<Engine::Ref<PlayerActionListener>> _playerActionListeners;
};

} // namespace Rampart::App::Analytics
