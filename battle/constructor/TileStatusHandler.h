#pragma once
// `TileStatusHandler`: shows a build tile as its status says: an open tile shows its
// visual and takes pointer casts; a hidden one shows nothing and lets casts through; a
// purchasable one shows the purchase marker and takes casts. A tile without a status
// keeps the look it has.

#include "battle/constructor/TileStatus.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Corvane::Rampart::Core::Constructor {

class TileStatusHandler final : public Engine::Behaviour {
public:
    // Set in the editor; each may be left empty.
    Engine::Ref<Engine::SceneObject> _canUnlockObj;
    Engine::Ref<Engine::SceneObject> _tileVisual;
    Engine::Ref<Engine::Collider> _collider;

    TileStatus Status() const { return _tileStatus; }
    // A new status is stored and shown; the same status again does nothing.
    void SetStatus(TileStatus status);
    // True hides the visual and the marker at once; false shows them as the status says.
    void SetHideVisual(bool hide);
    void UpdateView();

    std::string TypeName() const override { return "TileStatusHandler"; }

private:
    TileStatus _tileStatus = TileStatus::None;
};

} // namespace Corvane::Rampart::Core::Constructor
