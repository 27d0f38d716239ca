// The looks of the modules that shoot: the aimed guns (Gun, RailGun, Missle), the
// automatic turret and the drone. Each has its aim pivot and its muzzles; barrels and
// tubes lie along the pivot's +z.

#include "battle/tower/BlockLookKit.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>

namespace Rampart::Battle::Tower::Looks {
namespace {

using Shape = Engine::PrimitiveType;

float TierOf(const Kit& kit) {
    return static_cast<float>(kit.Tier);
}

// Offsets of `count` parts `pitch` apart, centred on 0.
float Spread(int index, int count, float pitch) {
    return pitch * (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1));
}

} // namespace

// A domed turret on a plinth with one barrel, which grows longer and thicker and
// gains a muzzle brake and a sleeve with the level.
void BuildGun(Kit& kit) {
    const float top = Plinth(kit, 0.28f);
    Piece(kit.Root, Shape::Cylinder, "TurretRing", {0.0f, top + 0.03f, -0.05f}, {0.52f, 0.03f, 0.52f},
          Paint::Gunmetal);
    const Vector3 head{0.0f, top + 0.2f, -0.05f};
    BodyPiece(kit, kit.Root, Shape::Sphere, "Head", head, {0.56f, 0.5f, 0.56f});
    Engine::SceneObject& aim = AddAim(kit, kit.Root, head, 35.0f);
    const float length = 0.34f + 0.08f * TierOf(kit);
    const float bore = 0.09f + 0.025f * TierOf(kit);
    const float root = 0.22f;
    Piece(aim, Shape::Cube, "Mantlet", {0.0f, 0.0f, 0.2f}, {0.26f, 0.2f, 0.16f}, Paint::Steel);
    Piece(aim, Shape::Cylinder, "Barrel", {0.0f, 0.0f, root + 0.5f * length}, {bore, 0.5f * length, bore},
          Paint::Gunmetal, AxisAlong(Vector3::Forward()));
    if (kit.Tier >= 2) {
        Piece(aim, Shape::Cylinder, "MuzzleBrake", {0.0f, 0.0f, root + length - 0.04f},
              {1.7f * bore, 0.05f, 1.7f * bore}, Paint::Steel, AxisAlong(Vector3::Forward()));
    }
    if (kit.Tier >= 3) {
        BodyPiece(kit, aim, Shape::Cylinder, "Sleeve", {0.0f, 0.0f, root + 0.3f * length},
                  {1.45f * bore, 0.15f * length, 1.45f * bore}, AxisAlong(Vector3::Forward()));
    }
    AddMuzzle(kit, aim, {0.0f, 0.0f, root + length});
}

// Twin rails on a pedestal, a glowing charge between them and coils round them, with
// capacitor lights on the breech: the rails lengthen and the coils and lights multiply
// with the level.
void BuildRailGun(Kit& kit) {
    const float top = Plinth(kit, 0.22f);
    const float pedestal = std::max(0.1f, 0.5f * kit.Extent.y - 0.5f);
    BodyPiece(kit, kit.Root, Shape::Cube, "Pedestal", {0.05f, top + 0.5f * pedestal, -0.2f},
              {0.55f, pedestal, 0.42f});
    Engine::SceneObject& aim = AddAim(kit, kit.Root, {0.0f, top + pedestal + 0.1f, -0.25f}, 48.0f);
    const float rails = 0.55f * kit.Extent.y + 0.1f * TierOf(kit) - 0.1f;
    const float start = 0.1f;
    BodyPiece(kit, aim, Shape::Cube, "Breech", {0.0f, 0.0f, 0.0f}, {0.36f, 0.34f, 0.42f});
    for (int i = 0; i < kit.Tier; ++i) {
        GlowPiece(aim, Shape::Cube, "Capacitor", {-0.185f, Spread(i, kit.Tier, 0.09f), -0.05f},
                  {0.02f, 0.05f, 0.26f}, Glow::Energy);
    }
    for (float side : {-1.0f, 1.0f}) {
        Piece(aim, Shape::Cube, "Rail", {0.0f, 0.1f * side, start + 0.5f * rails}, {0.14f, 0.06f, rails},
              Paint::Gunmetal);
    }
    GlowPiece(aim, Shape::Cube, "Charge", {0.0f, 0.0f, start + 0.5f * rails}, {0.05f, 0.045f, 0.96f * rails},
              Glow::Energy);
    const int coils = kit.Tier + 1;
    for (int i = 0; i < coils; ++i) {
        const float along = start + 0.2f + (rails - 0.3f) * static_cast<float>(i) / static_cast<float>(coils);
        Piece(aim, Shape::Cylinder, "Coil", {0.0f, 0.0f, along}, {0.32f, 0.025f, 0.32f}, Paint::Steel,
              AxisAlong(Vector3::Forward()));
    }
    AddMuzzle(kit, aim, {0.0f, 0.0f, start + rails});
}

// A pod of rocket tubes strapped to a side-coloured back plate, white warheads in
// their mouths, on a yoke: one tube more per level, as many as the footprint's height
// holds.
void BuildMissle(Kit& kit) {
    const float top = Plinth(kit, 0.22f);
    constexpr float pitch = 0.2f;
    constexpr float tubeLength = 0.7f;
    const int room = std::max(1, static_cast<int>((kit.Extent.y - 0.6f) / pitch));
    const int tubes = std::clamp(kit.Tier + (kit.Extent.y >= 2.0f ? 1 : 0), 1, room);
    const float stack = pitch * static_cast<float>(tubes);
    // On a tall footprint a mast lifts the pod to fill it.
    const float pivot = std::max(top + 0.25f + 0.5f * stack, kit.Top() - 0.45f - 0.5f * stack);
    const float mast = pivot - top - 0.2f;
    if (mast > 0.05f) {
        BodyPiece(kit, kit.Root, Shape::Cube, "Mast", {0.1f, top + 0.5f * mast, -0.05f},
                  {0.26f, mast, 0.26f});
    }
    Piece(kit.Root, Shape::Cube, "Yoke", {0.1f, pivot - 0.13f, -0.05f}, {0.3f, 0.24f, 0.3f}, Paint::Gunmetal);
    Engine::SceneObject& aim = AddAim(kit, kit.Root, {0.0f, pivot, -0.05f}, 35.0f);
    BodyPiece(kit, aim, Shape::Cube, "PodBack", {0.14f, 0.0f, 0.0f}, {0.08f, stack + 0.08f, tubeLength});
    for (int i = 0; i < tubes; ++i) {
        const float y = Spread(i, tubes, pitch);
        Piece(aim, Shape::Cylinder, "Tube", {-0.03f, y, 0.0f}, {0.17f, 0.5f * tubeLength, 0.17f},
              Paint::Gunmetal, AxisAlong(Vector3::Forward()));
        Piece(aim, Shape::Sphere, "Warhead", {-0.03f, y, 0.5f * tubeLength}, {0.13f, 0.13f, 0.22f},
              Paint::White);
        GlowPiece(aim, Shape::Sphere, "WarheadTip", {-0.03f, y, 0.5f * tubeLength + 0.09f},
                  {0.05f, 0.05f, 0.05f}, Glow::Heart);
        AddMuzzle(kit, aim, {-0.03f, y, 0.5f * tubeLength + 0.1f});
    }
    for (float along : {-0.3f * tubeLength, 0.3f * tubeLength}) {
        BodyPiece(kit, aim, Shape::Cube, "Strap", {-0.03f, 0.0f, along}, {0.24f, stack + 0.06f, 0.08f});
    }
}

// A small boxy head on a thin post with a red sensor eye and a spinning dish on top;
// one short barrel per level.
void BuildAutoTurret(Kit& kit) {
    const float top = Plinth(kit, 0.2f, 0.7f);
    Piece(kit.Root, Shape::Cylinder, "Post", {0.0f, top + 0.1f, -0.05f}, {0.16f, 0.1f, 0.16f},
          Paint::Gunmetal);
    Engine::SceneObject& aim = AddAim(kit, kit.Root, {0.0f, top + 0.3f, -0.05f}, 15.0f);
    BodyPiece(kit, aim, Shape::Cube, "Head", {0.0f, 0.0f, 0.0f}, {0.36f, 0.24f, 0.38f});
    GlowPiece(aim, Shape::Sphere, "Sensor", {-0.18f, 0.03f, 0.08f}, {0.1f, 0.1f, 0.1f}, Glow::Sensor);
    for (int i = 0; i < kit.Tier; ++i) {
        const float y = Spread(i, kit.Tier, 0.075f);
        Piece(aim, Shape::Cylinder, "Barrel", {0.0f, y, 0.34f}, {0.06f, 0.15f, 0.06f}, Paint::Gunmetal,
              AxisAlong(Vector3::Forward()));
        AddMuzzle(kit, aim, {0.0f, y, 0.5f});
    }
    Piece(aim, Shape::Cylinder, "Mast", {0.05f, 0.17f, -0.08f}, {0.04f, 0.05f, 0.04f}, Paint::Steel);
    Engine::SceneObject& dish = Group(aim, "SensorDish", {0.05f, 0.23f, -0.08f});
    AddSpinner(kit, dish);
    Piece(dish, Shape::Cylinder, "Dish", {0.0f, 0.0f, 0.0f}, {0.28f, 0.015f, 0.28f}, Paint::Steel,
          Quaternion::Euler(0.0f, 0.0f, 25.0f));
    GlowPiece(dish, Shape::Sphere, "DishEmitter", {0.0f, 0.04f, 0.0f}, {0.05f, 0.05f, 0.05f}, Glow::Sensor);
}

// A quad-rotor hovering over its landing pad on a beam of light, a small gun under its
// hull that grows with the level.
void BuildDrone(Kit& kit) {
    const float padHeight = 0.14f;
    const float padCentre = kit.Bottom() + 0.5f * padHeight;
    BodyPiece(kit, kit.Root, Shape::Cube, "Pad", {0.0f, padCentre, 0.0f},
              {0.8f, padHeight, kit.Extent.x - 0.1f});
    LevelPips(kit, kit.Root, {-0.4f, padCentre, 0.0f});
    GlowPiece(kit.Root, Shape::Cylinder, "PadRing", {0.0f, kit.Bottom() + padHeight + 0.003f, 0.0f},
              {0.5f, 0.003f, 0.5f}, Glow::Lamp);
    for (float across : {-0.36f, 0.36f}) {
        GlowPiece(kit.Root, Shape::Sphere, "PadLamp", {-0.32f, kit.Bottom() + padHeight + 0.02f, across},
                  {0.06f, 0.06f, 0.06f}, Glow::Lamp);
    }
    const float hover = std::min(kit.Top() - 0.25f, 0.2f);
    const float beamBottom = kit.Bottom() + padHeight;
    Piece(kit.Root, Shape::Cylinder, "LiftBeam", {0.0f, 0.5f * (beamBottom + hover), 0.0f},
          {0.28f, 0.5f * (hover - beamBottom), 0.28f}, Paint::ShieldGlass);

    Engine::SceneObject& drone = Group(kit.Root, "Drone", {0.0f, hover, 0.0f});
    BodyPiece(kit, drone, Shape::Sphere, "Hull", {0.0f, 0.0f, 0.0f}, {0.36f, 0.16f, 0.36f});
    GlowPiece(drone, Shape::Sphere, "Eye", {-0.16f, 0.01f, 0.0f}, {0.07f, 0.06f, 0.12f}, Glow::Energy);
    for (float turn : {45.0f, -45.0f}) {
        Piece(drone, Shape::Cube, "Arm", {0.0f, 0.02f, 0.0f}, {0.05f, 0.03f, 0.8f}, Paint::Gunmetal,
              Quaternion::Euler(0.0f, turn, 0.0f));
    }
    for (float x : {-0.28f, 0.28f}) {
        for (float z : {-0.28f, 0.28f}) {
            Engine::SceneObject& rotor = Group(drone, "Rotor", {x, 0.07f, z});
            AddSpinner(kit, rotor);
            Piece(rotor, Shape::Cylinder, "RotorDisc", {}, {0.27f, 0.006f, 0.27f}, Paint::RotorBlur);
            Piece(rotor, Shape::Cube, "Blade", {}, {0.25f, 0.012f, 0.035f}, Paint::Steel);
            Piece(drone, Shape::Cylinder, "Motor", {x, 0.04f, z}, {0.06f, 0.03f, 0.06f}, Paint::Steel);
        }
    }
    Engine::SceneObject& aim = AddAim(kit, drone, {0.0f, -0.09f, 0.0f}, 10.0f);
    const float barrel = 0.1f + 0.03f * TierOf(kit);
    Piece(aim, Shape::Sphere, "GunPod", {}, {0.12f, 0.1f, 0.14f}, Paint::Gunmetal);
    Piece(aim, Shape::Cylinder, "Barrel", {0.0f, 0.0f, 0.05f + barrel}, {0.045f, barrel, 0.045f},
          Paint::Gunmetal, AxisAlong(Vector3::Forward()));
    AddMuzzle(kit, aim, {0.0f, 0.0f, 0.05f + 2.0f * barrel});
}

} // namespace Rampart::Battle::Tower::Looks
