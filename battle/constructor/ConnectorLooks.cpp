/*
 * Builds a module's joints and their bracket pieces from engine primitives and materials defined
 * in code. AddConnectorsHandler must come first: it gives the module the joint set and the view
 * that AddConnector then looks up, and a joint added without them still gets its ring or nub but
 * is entered in no set and has no fixing. Each AddConnector call then turns the joint to its side,
 * dresses it by its loaded kind, and adds one joint and its fixing, so the order of the calls is
 * the order of both.
 */
#include "battle/constructor/ConnectorLooks.h"

#include "battle/constructor/ConnectionsView.h"
#include "battle/constructor/ConnectorConfig.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/CodeMaterial.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using Engine::Vector3;
using Side = Connector::SideEnum;
using ::Rampart::Core::Timers::MaterialSetter;

constexpr const char* FixingsName = "Fixings";
// The pieces stand a little proud of the module's faces (at ±depth / 2) so that they
// are not lost in the body, each by a different amount so that none hides another.
constexpr float NubDepth = LookModuleDepth + 0.02f;
// Half of each surplus shows on either face: the ring ends at ±0.53 and its hole at ±0.54, so the
// dark disc lies 0.01 in front of the bright one. Keep the hole deeper than the ring, or it
// vanishes inside it.
constexpr float RingDepth = LookModuleDepth + 0.06f;
constexpr float RingHoleDepth = LookModuleDepth + 0.08f;
constexpr float BandDepth = LookModuleDepth + 0.06f;
// Ends at ±0.55, which is 0.02 beyond the band at ±0.53, so the bolt's head stays visible on top
// of the band.
constexpr float BoltDepth = LookModuleDepth + 0.1f;

constexpr Engine::Color RingHoleColor{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Engine::Color BandColor{0.5f, 0.52f, 0.56f, 1.0f};
constexpr Engine::Color BoltColor{0.2f, 0.2f, 0.22f, 1.0f};

// The name becomes a std::string first because a literal and a string_view cannot be joined with
// +. "Socket" gives "Materials/Connectors/Socket".
std::shared_ptr<Engine::Material> SharedMaterial(std::string_view name, Engine::Color color) {
    return ::Rampart::Core::Visuals::SharedCodeMaterial("Materials/Connectors/" + std::string(name), color);
}

// A turn that makes local +z face `side` in the module's frame; the local x axis stays
// along the module's depth, so pieces laid along x show on both faces.
Engine::Quaternion FacingOf(Side side) {
    // The directions agree with those ConnectorUtils::GetSide names: +z is Left, −z Right, up Top
    // and down Bottom. Change one and the other must follow. Right's half turn points local x the
    // other way, which does no harm to pieces centred on the depth axis.
    switch (side) {
    case Side::Left:
        return Engine::Quaternion::Identity();
    case Side::Right:
        return Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    case Side::Top:
        return Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    case Side::Bottom:
        return Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    }
    // Reached only by a value that no case names; such a joint stays unturned and faces +z, as
    // Left does.
    return Engine::Quaternion::Identity();
}

// The primitives' long axis (y for the cylinder) laid along the module's depth.
const Engine::Quaternion AlongDepth = Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);

// The scale applies along the piece's own axes, before its rotation, so a cylinder laid along the
// depth takes its length in y although it ends up along x. The renderer is returned for callers
// that hand it on to a material switcher.
Engine::MeshRenderer& AddPiece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                               Vector3 position, Vector3 scale, Engine::Quaternion rotation,
                               const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(name);
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalRotation(rotation);
    piece.GetTransform().SetLocalScale(scale);
    Engine::MeshRenderer& renderer = *piece.GetComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
}

// A bright disc with a dark hole on each face: a cylinder of diameter 1 and height 2
// laid along the depth, its caps showing.
Engine::SceneObject& AddRing(Engine::SceneObject& joint, const ConnectorConfig& kind) {
    // Ring and hole hang under one object, so that the joint can show or hide both through its
    // single _visual reference.
    Engine::SceneObject& marker = Engine::SceneObject::Create("Marker", &joint);
    // The y scale is half the wanted depth because the cylinder is 2 high: 0.53 × 2 gives 1.06.
    AddPiece(marker, Engine::PrimitiveType::Cylinder, "Ring", {}, {0.26f, RingDepth * 0.5f, 0.26f},
             AlongDepth, SharedMaterial("Socket", kind.Color));
    AddPiece(marker, Engine::PrimitiveType::Cylinder, "Hole", {}, {0.11f, RingHoleDepth * 0.5f, 0.11f},
             AlongDepth, SharedMaterial("SocketHole", RingHoleColor));
    return marker;
}

// A cube needs neither the turn nor the halving of the cylinders, as its x size is the depth
// itself: 1.02 puts its faces at ±0.51. The nub is not returned, so it never becomes the joint's
// _visual.
void AddNub(Engine::SceneObject& joint, const ConnectorConfig& kind) {
    AddPiece(joint, Engine::PrimitiveType::Cube, "Nub", {}, {NubDepth, 0.12f, 0.12f},
             Engine::Quaternion::Identity(), SharedMaterial("Joint", kind.Color));
}

// The module's half of the bracket: a band across its own side of the edge, held by
// one bolt through the module's depth.
void AddFixing(ConnectionsView& view, Vector3 localPos, Side side) {
    // Without a live container the fixing is left out, while the joint itself has already been
    // entered in its set.
    Engine::SceneObject* container = view._holderContainer.Get();
    if (container == nullptr) {
        return;
    }
    Engine::SceneObject& fixing = Engine::SceneObject::Create("Fixing", container);
    fixing.GetTransform().SetLocalPosition(localPos);
    fixing.GetTransform().SetLocalRotation(FacingOf(side));
    // Local +z points out of the module, so a band 0.14 thick centred at −0.07 covers −0.14 to 0:
    // it ends exactly on the edge and leaves the other side to the neighbour's band.
    Engine::MeshRenderer& band =
        AddPiece(fixing, Engine::PrimitiveType::Cube, "Band", {0.0f, 0.0f, -0.07f}, {BandDepth, 0.3f, 0.14f},
                 Engine::Quaternion::Identity(), SharedMaterial("FixingBand", BandColor));
    AddPiece(fixing, Engine::PrimitiveType::Cylinder, "Bolt", {0.0f, 0.0f, -0.07f},
             {0.07f, BoltDepth * 0.5f, 0.07f}, AlongDepth, SharedMaterial("FixingBolt", BoltColor));
    // Only the band goes to the switcher; the bolt is not registered and so keeps its own material
    // when the band's changes.
    if (MaterialSetter* setter = view._materialSetter.Get()) {
        setter->Renderers.emplace_back(&band);
    }
}

} // namespace

// The joint list starts empty and should be filled before the module wakes:
// ConnectorsHandler::Awake collects joints by itself only when it finds none, and otherwise keeps
// the order given here.
ConnectorsHandler& AddConnectorsHandler(Engine::SceneObject& module) {
    auto& handler = module.AddComponent<ConnectorsHandler>();
    Engine::SceneObject& fixings = Engine::SceneObject::Create(FixingsName, &module);
    auto& setter = fixings.AddComponent<MaterialSetter>();
    auto& view = module.AddComponent<ConnectionsView>();
    view._holderContainer = Engine::Ref<Engine::SceneObject>(&fixings);
    view._materialSetter = Engine::Ref<MaterialSetter>(&setter);
    return handler;
}

Connector& AddConnector(Engine::SceneObject& module, Vector3 localPos, Side side, bool socket) {
    // Loaded before the object is created, so a kind that is missing throws while the module is
    // still unchanged.
    std::shared_ptr<const ConnectorConfig> kind =
        ConnectorConfig::Load(socket ? ConnectorConfig::SocketPath : ConnectorConfig::JointPath);
    Engine::SceneObject& object = Engine::SceneObject::Create(socket ? "Socket" : "Joint", &module);
    object.GetTransform().SetLocalPosition(localPos);
    object.GetTransform().SetLocalRotation(FacingOf(side));
    auto& joint = object.AddComponent<Connector>();
    joint._config = kind;
    // The look follows the loaded kind and not the `socket` argument, which only picks the path
    // and the object's name.
    if (kind->IsSocket) {
        joint._visual = Engine::Ref<Engine::SceneObject>(&AddRing(object, *kind));
    } else {
        AddNub(object, *kind);
    }
    // Has to follow the rotation above, since the side is taken from the direction the joint
    // faces.
    joint.SetSide();
    if (auto* handler = module.GetComponent<ConnectorsHandler>()) {
        handler->_joints.emplace_back(&joint);
    }
    if (auto* view = module.GetComponent<ConnectionsView>()) {
        AddFixing(*view, localPos, side);
    }
    return joint;
}

// Neighbouring cells share the point between them, which lets their joints meet. With a step of 2,
// the Right edge of cell {0, 0} is at z = 0 − 1 = −1, and the Left edge of cell {1, 0} is at z =
// −2 + 1 = −1.
Vector3 JointLocalPosition(Engine::Vector2Int cell, Side side, Engine::Vector2 tileStep) {
    const Vector3 centre{0.0f, static_cast<float>(cell.y) * tileStep.y,
                         -static_cast<float>(cell.x) * tileStep.x};
    switch (side) {
    case Side::Left:
        return centre + Vector3{0.0f, 0.0f, tileStep.x * 0.5f};
    case Side::Right:
        return centre - Vector3{0.0f, 0.0f, tileStep.x * 0.5f};
    case Side::Top:
        return centre + Vector3{0.0f, tileStep.y * 0.5f, 0.0f};
    case Side::Bottom:
        return centre - Vector3{0.0f, tileStep.y * 0.5f, 0.0f};
    }
    return centre;
}

} // namespace Corvane::Rampart::Core::Constructor
