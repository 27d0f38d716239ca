#pragma once
// `LoadingMapScene`: opens the progression map's scene, the build index the levels
// configuration names as `MapScene`, and starts it through the map's entry object with
// the cut-scene flag it was made with.

#include "app/loading/IAsyncOperation.h"

namespace Rampart::App::Loading {

class LoadingMapScene final : public IAsyncOperation {
public:
    explicit LoadingMapScene(bool isCutScene) : _isCutScene(isCutScene) {}

    // Loads the map scene (additive, made active) unless it is loaded, then calls
    // MapEnterPoint::Init(isCutScene) on its first root that carries one. A scene that
    // did not load, or has no such entry object, is logged and nothing is started.
    Engine::Routine Load() override;

private:
    bool _isCutScene = false;
};

} // namespace Rampart::App::Loading
