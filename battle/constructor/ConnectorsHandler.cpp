/*
 * Holds a module's joints as one ordered list and runs every query and change over it. Awake fills
 * the list through Setup if it is still empty, and Init then passes the owner to the joints, so it
 * reaches only those already listed. The entries are references whose joints may die, which is why
 * the later walks test each one.
 */
#include "battle/constructor/ConnectorsHandler.h"

#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Core::Constructor {

void ConnectorsHandler::Awake() {
    if (_joints.empty()) {
        Setup();
    }
}

void ConnectorsHandler::Setup() {
    std::vector<Connector*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Replaces the list, so running Setup again leaves no duplicates.
    _joints.assign(found.begin(), found.end());
    for (Connector* joint : found) {
        joint->SetSide();
    }
}

void ConnectorsHandler::Init(Engine::Ref<::Rampart::Battle::Tower::TowerPart> owner,
                             int needConnectionCount) {
    NeedConnectionCount = needConnectionCount;
    for (const Engine::Ref<Connector>& joint : _joints) {
        if (Connector* live = joint.Get()) {
            live->Init(owner);
        }
    }
}

// The filter sees live joints only. The result is a copy, so the caller may disconnect joints
// while going through it.
std::vector<Engine::Ref<Connector>>
ConnectorsHandler::GetConnectors(const std::function<bool(const Connector&)>& filter) const {
    std::vector<Engine::Ref<Connector>> picked;
    for (const Engine::Ref<Connector>& joint : _joints) {
        const Connector* live = joint.Get();
        if (live != nullptr && filter(*live)) {
            picked.push_back(joint);
        }
    }
    return picked;
}

std::vector<Engine::Ref<Connector>> ConnectorsHandler::GetAllWithConnection() const {
    return GetConnectors([](const Connector& joint) { return joint.IsConnected(); });
}

std::vector<Engine::Ref<Connector>> ConnectorsHandler::GetFreeConnectors() const {
    return GetConnectors([](const Connector& joint) { return !joint.IsConnected(); });
}

void ConnectorsHandler::DisconnectAllJoints() {
    for (const Engine::Ref<Connector>& joint : _joints) {
        Connector* live = joint.Get();
        if (live == nullptr) {
            continue;
        }
        // If A points to B but B points to C, only A's link is cleared.
        if (Connector* partner = live->ConnectedConnector().Get();
            partner != nullptr && partner->ConnectedConnector() == live) {
            partner->SetConnectedConnector(nullptr);
        }
        // Also when the partner has died: the dead link goes and the marker shows again.
        live->SetConnectedConnector(nullptr);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
