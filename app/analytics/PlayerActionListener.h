#pragma once
// `PlayerActionListener`: the base of the listeners that report one player action
// once (MergeListener). AnalyticListenersHandler hands each the shared record at its
// creation; a listener changes it, and the handler saves it with the next save-all.

#include "app/analytics/AnalyticData.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::App::Analytics {

class PlayerActionListener : public Engine::Behaviour {
public:
    // Null until Init.
    std::shared_ptr<AnalyticData> Data;

    virtual void Init(std::shared_ptr<AnalyticData> playerData) { Data = std::move(playerData); }
};

} // namespace Rampart::App::Analytics
