// The looks of the modules that help the tower rather than shoot: the shield and the
// deflector, the two buff modules (level-up, speed-up) and the money box.

#include "battle/tower/BlockLookKit.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

namespace Rampart::Battle::Tower::Looks {
namespace {

using Shape = Engine::PrimitiveType;

} // namespace

// A see-through bubble resting on a wide plinth over a glowing emitter, like the
// shield it raises in the fight; energy nodes ring it, two more per level.
void BuildShield(Kit& kit) {
    const float top = Plinth(kit, 0.2f, 0.92f);
    // The bubble's lowest point meets the footprint's bottom, inside the plinth.
    const float radius = 0.5f * kit.Span() - 0.05f;
    const float centre = kit.Bottom() + radius;
    Piece(kit.Root, Shape::Cylinder, "BubbleSeat", {0.0f, top + 0.01f, 0.0f},
          {1.7f * radius, 0.01f, 1.7f * radius}, Paint::Gunmetal);
    Piece(kit.Root, Shape::Cylinder, "Emitter", {0.0f, top + 0.08f, 0.0f}, {0.16f, 0.07f, 0.16f},
          Paint::Steel);
    GlowPiece(kit.Root, Shape::Sphere, "EmitterCore", {0.0f, top + 0.22f, 0.0f}, {0.24f, 0.24f, 0.24f},
              Glow::Energy);
    Piece(kit.Root, Shape::Sphere, "Bubble", {0.0f, centre, 0.0f}, Vector3::One() * (2.0f * radius),
          Paint::ShieldGlass);
    const int nodes = 2 * kit.Tier;
    for (int i = 0; i < nodes; ++i) {
        const float angle =
            (360.0f * static_cast<float>(i) / static_cast<float>(nodes) + 90.0f) * Engine::Mathf::Deg2Rad;
        GlowPiece(kit.Root, Shape::Sphere, "ShieldNode",
                  {radius * std::cos(angle), centre + 0.12f, radius * std::sin(angle)}, {0.07f, 0.07f, 0.07f},
                  Glow::Energy);
    }
}

// An angled mirror plate in a side-coloured frame on a hinged strut, tilted back
// toward the sky and the fight, with the glints that say glass; the plate grows with
// the level.
void BuildDeflector(Kit& kit) {
    const float top = Plinth(kit, 0.2f);
    Piece(kit.Root, Shape::Cylinder, "Strut", {0.12f, top + 0.1f, -0.05f}, {0.12f, 0.1f, 0.12f},
          Paint::Gunmetal);
    Piece(kit.Root, Shape::Sphere, "Hinge", {0.12f, top + 0.22f, -0.05f}, {0.15f, 0.15f, 0.15f},
          Paint::Steel);
    const Vector3 facing = Vector3{-0.65f, 0.6f, 0.45f}.Normalized();
    Engine::SceneObject& mirror =
        Group(kit.Root, "Mirror", {0.0f, top + 0.4f, 0.0f}, Quaternion::LookRotation(facing, Vector3::Up()));
    const float plate = 0.56f + 0.05f * static_cast<float>(kit.Tier);
    BodyPiece(kit, mirror, Shape::Cube, "MirrorFrame", {}, {plate + 0.1f, plate + 0.1f, 0.07f});
    GlowPiece(mirror, Shape::Cube, "MirrorFace", {0.0f, 0.0f, 0.04f}, {plate, plate, 0.01f}, Glow::Mirror);
    // Two diagonal glints across the upper left corner, a broad one and a narrow one.
    const float glints[][2] = {{0.18f, 0.1f}, {0.02f, 0.05f}};
    for (const auto& glint : glints) {
        GlowPiece(mirror, Shape::Cube, "Glint", {glint[0] * plate, glint[0] * plate, 0.047f},
                  {glint[1] * plate, 0.6f * plate, 0.004f}, Glow::Pip, Quaternion::Euler(0.0f, 0.0f, 45.0f));
    }
}

// A side-coloured sign on a plinth with glowing green chevrons pointing up: one
// chevron per level, up to three.
void BuildLvlUp(Kit& kit) {
    const float top = Plinth(kit, 0.18f);
    const float signHeight = kit.Top() - top - 0.1f;
    const float signCentre = top + 0.05f + 0.5f * signHeight;
    BodyPiece(kit, kit.Root, Shape::Cube, "Sign", {0.12f, signCentre, 0.0f},
              {0.08f, signHeight, kit.Extent.x - 0.28f});
    Piece(kit.Root, Shape::Cube, "SignFace", {0.075f, signCentre, 0.0f},
          {0.02f, signHeight - 0.08f, kit.Extent.x - 0.36f}, Paint::Gunmetal);
    constexpr float pitch = 0.16f;
    constexpr float rise = 0.15f;
    constexpr float reach = 0.21f;
    const float highest = signCentre + 0.5f * rise + 0.5f * pitch * static_cast<float>(kit.Tier - 1);
    for (int i = 0; i < kit.Tier; ++i) {
        const Vector3 apex{0.05f, highest - pitch * static_cast<float>(i), 0.0f};
        for (float side : {-1.0f, 1.0f}) {
            GlowBar(kit.Root, "Chevron", apex + Vector3{0.0f, 0.02f, 0.0f},
                    apex + Vector3{0.0f, -rise, reach * side}, 0.075f, 0.04f, Glow::Boost);
        }
    }
}

// A round fan housing with spinning vanes behind a yellow lightning bolt; one vane
// more per level.
void BuildSpeedUp(Kit& kit) {
    const float top = Plinth(kit, 0.18f);
    const float centre = top + 0.4f;
    Piece(kit.Root, Shape::Cube, "Stand", {0.1f, top + 0.05f, 0.0f}, {0.2f, 0.1f, 0.3f}, Paint::Gunmetal);
    BodyPiece(kit, kit.Root, Shape::Cylinder, "Housing", {0.1f, centre, 0.0f}, {0.74f, 0.12f, 0.74f},
              AxisAlong(Vector3::Left()));
    Piece(kit.Root, Shape::Cylinder, "Intake", {-0.03f, centre, 0.0f}, {0.62f, 0.02f, 0.62f}, Paint::Gunmetal,
          AxisAlong(Vector3::Left()));
    Engine::SceneObject& fan = Group(kit.Root, "Fan", {-0.07f, centre, 0.0f}, AxisAlong(Vector3::Left()));
    AddSpinner(kit, fan);
    const int vanes = 2 + kit.Tier;
    for (int i = 0; i < vanes; ++i) {
        Engine::SceneObject& arm =
            Group(fan, "VaneArm", {},
                  Quaternion::Euler(0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(vanes), 0.0f));
        Piece(arm, Shape::Cube, "Vane", {0.0f, 0.0f, 0.16f}, {0.1f, 0.02f, 0.25f}, Paint::Steel,
              Quaternion::Euler(0.0f, 0.0f, 25.0f));
    }
    Piece(kit.Root, Shape::Sphere, "Hub", {-0.08f, centre, 0.0f}, {0.12f, 0.12f, 0.12f}, Paint::Steel);
    // The bolt: from the upper right down to the lower left with a kink.
    const float x = -0.16f;
    const Vector3 bolt[] = {{x, centre + 0.25f, -0.08f},
                            {x, centre + 0.0f, 0.07f},
                            {x, centre + 0.02f, -0.07f},
                            {x, centre - 0.25f, 0.08f}};
    for (int i = 0; i < 3; ++i) {
        GlowBar(kit.Root, "Bolt", bolt[i], bolt[i + 1], 0.075f, 0.03f, Glow::Speed);
    }
}

// A side-coloured safe with a gold-trimmed steel door, a gold dial and handle, and
// stacks of gold coins on top: one stack per level, up to three.
void BuildMoneyBox(Kit& kit) {
    const float top = Plinth(kit, 0.12f);
    const float height = 0.6f;
    const float centre = top + 0.5f * height;
    BodyPiece(kit, kit.Root, Shape::Cube, "Safe", {0.02f, centre, 0.0f},
              {0.76f, height, kit.Extent.x - 0.2f});
    Piece(kit.Root, Shape::Cube, "Door", {-0.37f, centre, 0.0f}, {0.04f, height - 0.12f, kit.Extent.x - 0.4f},
          Paint::Gunmetal);
    const float trimUp = 0.5f * height - 0.04f;
    const float trimAcross = 0.5f * (kit.Extent.x - 0.34f);
    const auto gold = PaintOf(Paint::Gold);
    const Vector3 corners[] = {{-0.4f, centre + trimUp, trimAcross},
                               {-0.4f, centre + trimUp, -trimAcross},
                               {-0.4f, centre - trimUp, -trimAcross},
                               {-0.4f, centre - trimUp, trimAcross}};
    for (int i = 0; i < 4; ++i) {
        Bar(kit.Root, "Trim", corners[i], corners[(i + 1) % 4], 0.05f, 0.03f, gold);
    }
    Piece(kit.Root, Shape::Cylinder, "Dial", {-0.405f, centre + 0.03f, 0.06f}, {0.2f, 0.02f, 0.2f},
          Paint::Gold, AxisAlong(Vector3::Left()));
    Piece(kit.Root, Shape::Cylinder, "Knob", {-0.43f, centre + 0.03f, 0.06f}, {0.07f, 0.02f, 0.07f},
          Paint::Gunmetal, AxisAlong(Vector3::Left()));
    Piece(kit.Root, Shape::Cube, "Handle", {-0.42f, centre, -0.17f}, {0.04f, 0.18f, 0.04f}, Paint::Gold);
    constexpr int coinsPerStack = 3;
    constexpr float coinHeight = 0.035f;
    for (int stack = 0; stack < kit.Tier; ++stack) {
        const float across = 0.22f * (static_cast<float>(stack) - 0.5f * static_cast<float>(kit.Tier - 1));
        for (int coin = 0; coin < coinsPerStack; ++coin) {
            Piece(kit.Root, Shape::Cylinder, "Coin",
                  {-0.1f, top + height + coinHeight * (static_cast<float>(coin) + 0.5f), across},
                  {0.19f, 0.5f * coinHeight - 0.002f, 0.19f}, Paint::Gold);
        }
    }
}

} // namespace Rampart::Battle::Tower::Looks
