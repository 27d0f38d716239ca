/*
 * Matches fixings to joints by index and shows them in two layers: each fixing's own active flag
 * follows its joint, and the container's flag hides or shows them as a whole. Awake has to run
 * before Init, since it fills the list that AttachFixings walks and ends by hiding the container.
 */
#include "battle/constructor/ConnectionsView.h"

#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "core/timers/MaterialSetter.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <utility>

namespace Corvane::Rampart::Core::Constructor {

void ConnectionsView::Awake() {
    _blockHolders.clear();
    Engine::SceneObject* container = _holderContainer.Get();
    if (container == nullptr) {
        return;
    }
    for (int i = 0; i < container->ChildCount(); ++i) {
        _blockHolders.emplace_back(&container->Child(i));
    }
    container->SetActive(false);
}

void ConnectionsView::Init(Engine::Ref<ConnectorsHandler> connectorsHandler) {
    _connectorsHandler = std::move(connectorsHandler);
    AttachFixings();
}

void ConnectionsView::AttachFixings() {
    if (const ConnectorsHandler* handler = _connectorsHandler.Get()) {
        const std::vector<Engine::Ref<Connector>>& joints = handler->GetAll();
        // With 6 joints and 4 fixings only indices 0 to 3 are set; fixings beyond the last joint
        // keep the state they had.
        const std::size_t shared = std::min(joints.size(), _blockHolders.size());
        for (std::size_t i = 0; i < shared; ++i) {
            Engine::SceneObject* fixing = _blockHolders[i].Get();
            if (fixing == nullptr) {
                continue;
            }
            const Connector* joint = joints[i].Get();
            // A snapshot of the pairing: joints paired or freed later change nothing here until
            // AttachFixings runs again.
            fixing->SetActive(joint != nullptr && joint->IsConnected());
        }
    }
    if (Engine::SceneObject* container = _holderContainer.Get()) {
        container->SetActive(true);
    }
}

void ConnectionsView::Detach() {
    if (Engine::SceneObject* container = _holderContainer.Get()) {
        container->SetActive(false);
    }
}

void ConnectionsView::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (::Rampart::Core::Timers::MaterialSetter* setter = _materialSetter.Get()) {
        setter->ChangeStartMaterial(std::move(material), true);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
