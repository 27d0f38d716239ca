#pragma once
// `LoadingUIScene`: opens the user-interface scene named by the levels configuration.

#include "app/loading/IAsyncOperation.h"

namespace Rampart::App::Loading {

class LoadingUIScene final : public IAsyncOperation {
public:
    // Loads `LevelsConfig.UIScene` by name (additive, made active) unless it is loaded.
    Engine::Routine Load() override;
};

} // namespace Rampart::App::Loading
