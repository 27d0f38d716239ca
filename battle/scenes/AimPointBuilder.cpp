#include "battle/scenes/AimPointBuilder.h"

#include "app/input/InputHandler.h"
#include "app/input/PointerInputProvider.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/level/ShootingPointMarker.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <memory>
#include <string_view>

namespace Corvane::Rampart::Core::Scenes {

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using ShootingTarget = Fighting::ShootingTarget::ShootingPointDrag;

// World units. The fight lies in the plane x = 0 with the enemies coming from +z: the
// point starts a little in front of the tower, at the height of its middle rows, and
// reaches past the farthest places the enemies fly and walk from (Fight/Spawners.json:
// up to z 52 in the air and 48 on the ground).
constexpr Vector3 StartingPosition{0.0f, 4.0f, 2.0f};
constexpr Vector3 MoveRange{0.0f, 0.0f, 55.0f};
constexpr Vector3 FightPlaneNormal{1.0f, 0.0f, 0.0f};

// The crosshair lies in the fight's plane, facing the camera across it: its arms run
// along y and z.
// Sizes in metres, big enough to read at the fight camera's distance (a metre is about
// sixty pixels of the portrait picture at 540 × 960).
constexpr float ArmLength = 0.6f;
constexpr float ArmThickness = 0.16f;
constexpr float Gap = 0.25f;
constexpr Engine::Color ReloadColor{1.0f, 0.78f, 0.18f, 1.0f};
constexpr Engine::Color ShootColor{1.0f, 0.14f, 0.1f, 1.0f};
constexpr Engine::Color FillBackColor{0.15f, 0.15f, 0.18f, 0.6f};

SceneObject& Piece(SceneObject& parent, Engine::PrimitiveType shape, std::string_view name, Vector3 position,
                   Vector3 scale, const std::shared_ptr<Engine::Material>& material) {
    SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(std::string(name));
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalScale(scale);
    piece.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return piece;
}

// Four arms around a gap and a dot in the middle; `grow` widens the whole cross.
SceneObject& Cross(SceneObject& parent, std::string_view name, Engine::Color color, float grow) {
    SceneObject& look = SceneObject::Create(std::string(name), &parent);
    const auto material =
        ::Rampart::Core::Visuals::SharedMaterial("Materials/Crosshair/" + std::string(name), color);
    const float reach = (Gap + ArmLength * 0.5f) * grow;
    const Vector3 alongY{ArmThickness, ArmLength * grow, ArmThickness};
    const Vector3 alongZ{ArmThickness, ArmThickness, ArmLength * grow};
    Piece(look, Engine::PrimitiveType::Cube, "Up", {0.0f, reach, 0.0f}, alongY, material);
    Piece(look, Engine::PrimitiveType::Cube, "Down", {0.0f, -reach, 0.0f}, alongY, material);
    Piece(look, Engine::PrimitiveType::Cube, "Front", {0.0f, 0.0f, reach}, alongZ, material);
    Piece(look, Engine::PrimitiveType::Cube, "Back", {0.0f, 0.0f, -reach}, alongZ, material);
    Piece(look, Engine::PrimitiveType::Sphere, "Dot", {}, Vector3::One() * (ArmThickness * 1.4f), material);
    return look;
}

} // namespace

ShootingTarget& BuildAimPoint(SceneObject& levelRoot) {
    {
        // The handler subscribes to its provider as it wakes: it must not wake before
        // the provider is set, also when the level is built straight into a live scene.
        Engine::Runtime::ConstructionScope scope(&levelRoot.GetScene());
        SceneObject& input = SceneObject::Create("Input", &levelRoot);
        auto& provider = input.AddComponent<::Rampart::App::Input::PointerInputProvider>();
        input.AddComponent<::Rampart::App::Input::InputHandler>()._pointerInputProvider = provider;
    }

    SceneObject& pointObject = SceneObject::Create("ShootingPoint", &levelRoot);
    pointObject.GetTransform().SetPosition(StartingPosition);
    auto& point = pointObject.AddComponent<ShootingTarget>();
    point._startingPosition = StartingPosition;
    point._moveRange = MoveRange;
    // The fight view looks down along the fight, so the point is dragged on the fight's
    // own plane: a finger on an enemy puts the point on it.
    point._planeNormal = FightPlaneNormal;

    SceneObject& crosshair = SceneObject::Create("Crosshair", &pointObject);
    auto& marker = crosshair.AddComponent<Fighting::ShootingTarget::ShootingPointMarker>();
    marker._shootingPoint = Engine::Ref<Fighting::ShootingTarget::ShootingPointBase>(point);
    SceneObject& reload = Cross(crosshair, "Reload", ReloadColor, 1.0f);
    // The readiness bar stands beside the cross and fills from its foot up.
    const float barHeight = 2.0f * (Gap + ArmLength);
    const Vector3 barAt{0.0f, -barHeight * 0.5f, -(Gap + ArmLength) - 0.25f};
    Piece(reload, Engine::PrimitiveType::Cube, "FillBack", barAt + Vector3{0.02f, barHeight * 0.5f, 0.0f},
          {ArmThickness * 0.5f, barHeight, ArmThickness * 1.6f},
          ::Rampart::Core::Visuals::SharedMaterial("Materials/Crosshair/FillBack", FillBackColor));
    SceneObject& fill = SceneObject::Create("Fill", &reload);
    fill.GetTransform().SetLocalPosition(barAt);
    fill.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    Piece(fill, Engine::PrimitiveType::Cube, "Bar", {0.0f, barHeight * 0.5f, 0.0f},
          {ArmThickness, barHeight, ArmThickness * 1.2f},
          ::Rampart::Core::Visuals::SharedMaterial("Materials/Crosshair/Reload", ReloadColor));
    SceneObject& shoot = Cross(crosshair, "Shoot", ShootColor, 1.3f);
    reload.SetActive(false);
    shoot.SetActive(false);
    marker._reloadLook = reload;
    marker._shootLook = shoot;
    marker._reloadFill = Engine::Ref<Engine::Transform>(fill.GetTransform());
    return point;
}

} // namespace Corvane::Rampart::Core::Scenes
