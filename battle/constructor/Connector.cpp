/*
 * Keeps one end of a joint pair and the marker that depends on it. A change of partner through
 * SetConnectedConnector refreshes the marker, while the side is computed only by SetSide, so a
 * joint that has been turned reports its old side until SetSide or Init runs again.
 */
#include "battle/constructor/Connector.h"

#include "battle/constructor/ConnectorConfig.h"
#include "battle/constructor/ConnectorUtils.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

bool Connector::IsSocket() const {
    return _config != nullptr && _config->IsSocket;
}

void Connector::SetConnectedConnector(Engine::Ref<Connector> partner) {
    _connectedConnector = partner;
    UpdateVisual();
}

Engine::Vector3 Connector::Pos() const {
    return GetTransform().Position();
}

Engine::Vector3 Connector::LocalPos() const {
    const Engine::Transform& transform = GetTransform();
    // For example, local (0, 1, -2) under a world scale of 0.5 gives (0, 0.5, -1). Using x for all
    // three axes presumes a uniform scale.
    return transform.LocalPosition() * transform.LossyScale().x;
}

Engine::Vector2Int Connector::RelativeToOwnerPos() const {
    const Engine::Vector3 local = GetTransform().LocalPosition();
    // Local z of -1.5 and y of 0.5 give (1, 0).
    return {static_cast<int>(std::fabs(local.z)), static_cast<int>(std::fabs(local.y))};
}

void Connector::Init(Engine::Ref<::Rampart::Battle::Tower::TowerPart> owner) {
    SetSide();
    _owner = std::move(owner);
    UpdateVisual();
}

void Connector::SetSide() {
    _side = ConnectorUtils::GetSide(GetTransform().Forward());
}

void Connector::UpdateVisual() {
    if (Engine::SceneObject* visual = _visual.Get()) {
        visual->SetActive(IsSocket() && !IsConnected());
    }
}

void Connector::OnDestroy() {
    ExtendedKineBehavior<Connector>::OnDestroy();
    // A pair lasts only while both modules stand: the partner of a joint that goes is
    // free again, and shows its marker, without waiting for the tower's next re-pairing.
    Connector* partner = _connectedConnector.Get();
    // Links are set one way at a time, so the partner may already point to another joint; that
    // newer pair must stay.
    if (partner != nullptr && partner->_connectedConnector == this) {
        partner->SetConnectedConnector(nullptr);
    }
}

void Connector::HideAll() {
    std::vector<Engine::Ref<Engine::SceneObject>> joints;
    for (Connector& connector : All()) {
        joints.emplace_back(connector.GetSceneObject());
    }
    for (const Engine::Ref<Engine::SceneObject>& joint : joints) {
        if (Engine::SceneObject* object = joint.Get()) {
            object->SetActive(false);
        }
    }
}

} // namespace Corvane::Rampart::Core::Constructor
