#pragma once
// `ConnectionsView`: the fixing pieces (bolts and brackets) drawn at a module's paired
// joints. The fixings are the children of one container, in child order, and fixing i
// belongs to joint i of the module's ConnectorsHandler: it shows exactly while that
// joint has a partner. The tower part shows the fixings while the module is joined to
// the core and hides them (`Detach`) while it is not; it gives them the block material
// of its look.
//
// The container is hidden from creation until `Init`. Main thread only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
} // namespace Engine

namespace Rampart::Core::Timers {
class MaterialSetter;
}

namespace Corvane::Rampart::Core::Constructor {

class ConnectorsHandler;

class ConnectionsView : public Engine::Behaviour {
public:
    // Set in the editor: the switcher of the fixings' look and the fixings' container.
    Engine::Ref<::Rampart::Core::Timers::MaterialSetter> _materialSetter;
    Engine::Ref<Engine::SceneObject> _holderContainer;

    // Takes the container's children as the fixings, then hides the container.
    void Awake() override;

    // Follows `connectorsHandler`'s joints from now on, and shows their fixings.
    void Init(Engine::Ref<ConnectorsHandler> connectorsHandler);
    // Fixing i shows exactly while joint i has a partner (for as many as both lists
    // hold); then the container shows.
    void AttachFixings();
    // Hides the container, and so every fixing.
    void Detach();
    // The fixings' look from now on, put on at once.
    void SetMaterial(std::shared_ptr<Engine::Material> material);

    const std::vector<Engine::Ref<Engine::SceneObject>>& BlockHolders() const { return _blockHolders; }

    std::string TypeName() const override { return "ConnectionsView"; }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _blockHolders;
    Engine::Ref<ConnectorsHandler> _connectorsHandler;
};

} // namespace Corvane::Rampart::Core::Constructor
