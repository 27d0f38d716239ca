/*
 * Assembles module looks from primitive meshes: a kind's builder passes in its kit and gets
 * placed, coloured objects back as children of the parent it names. Lit and glowing pieces are
 * both made by the material overload of Piece; the body, glow and bar variants add their own step
 * to what it returns. Enum values index the colour tables, and the resulting materials are shared
 * between pieces. The functions that take the kit also record renderers, muzzles, spinners and the
 * aim pivot in its look, so a part built without them is absent from those lists.
 */
#include "battle/tower/BlockLookKit.h"

#include "core/gameeffects/ShotPoint.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace Rampart::Battle::Tower::Looks {
namespace {

// One row of a colour table: the path and the colour are handed together to SharedMaterial. Rows
// are found by enum value, so their order must match the enum's.
struct Swatch {
    const char* Path;
    Engine::Color Color;
};

// By Paint. Light enough that faces the light misses still show their metal.
constexpr std::array<Swatch, 9> Paints{{
    {"Materials/Blocks/Steel", {0.66f, 0.7f, 0.76f, 1.0f}},
    {"Materials/Blocks/Gunmetal", {0.27f, 0.29f, 0.33f, 1.0f}},
    {"Materials/Blocks/Rubber", {0.12f, 0.12f, 0.13f, 1.0f}},
    {"Materials/Blocks/Gold", {1.0f, 0.78f, 0.22f, 1.0f}},
    {"Materials/Blocks/Bronze", {0.85f, 0.52f, 0.26f, 1.0f}},
    {"Materials/Blocks/Silver", {0.9f, 0.93f, 0.97f, 1.0f}},
    {"Materials/Blocks/White", {0.96f, 0.96f, 0.94f, 1.0f}},
    {"Materials/Blocks/ShieldGlass", {0.45f, 0.85f, 1.0f, 0.42f}},
    {"Materials/Blocks/RotorBlur", {0.85f, 0.9f, 0.95f, 0.35f}},
}};

// By Glow.
constexpr std::array<Swatch, 9> Glows{{
    {"Materials/Blocks/Glow/Energy", {0.35f, 0.95f, 1.0f, 1.0f}},
    {"Materials/Blocks/Glow/Boost", {0.45f, 1.0f, 0.3f, 1.0f}},
    {"Materials/Blocks/Glow/Speed", {1.0f, 0.9f, 0.15f, 1.0f}},
    {"Materials/Blocks/Glow/Heart", {1.0f, 0.3f, 0.2f, 1.0f}},
    {"Materials/Blocks/Glow/Sensor", {1.0f, 0.12f, 0.08f, 1.0f}},
    {"Materials/Blocks/Glow/Pip", {1.0f, 0.97f, 0.7f, 1.0f}},
    {"Materials/Blocks/Glow/Flame", {1.0f, 0.6f, 0.15f, 1.0f}},
    {"Materials/Blocks/Glow/Mirror", {0.82f, 0.95f, 1.0f, 1.0f}},
    {"Materials/Blocks/Glow/Lamp", {0.6f, 1.0f, 0.75f, 1.0f}},
}};

std::shared_ptr<Engine::Material> MaterialOf(const Swatch& swatch) {
    return Core::Visuals::SharedMaterial(swatch.Path, swatch.Color);
}

// One copy of each primitive without normals for the run: shared like the primitives.
const std::shared_ptr<Engine::Mesh>& GlowMesh(Engine::PrimitiveType shape) {
    // One slot per primitive shape, filled on first use and kept for the run; at() throws if a
    // shape's value is 6 or more.
    static std::array<std::shared_ptr<Engine::Mesh>, 6> meshes;
    std::shared_ptr<Engine::Mesh>& mesh = meshes.at(static_cast<std::size_t>(shape));
    if (!mesh) {
        // The normals are stripped from a mesh made for this purpose, since clearing them on one
        // that lit pieces use would make those look unlit too.
        mesh = Engine::PrimitiveMeshes::Create(shape);
        mesh->SetName(std::string(Engine::PrimitiveMeshes::NameOf(shape)) + " Glow");
        mesh->SetNormals({});
    }
    return mesh;
}

// Pips along the strip, centre to centre, and the most that fit a one-tile module.
constexpr float PipPitch = 0.14f;
// Smaller than the pitch, which leaves a gap of 0.055 between neighbouring pips.
constexpr float PipSize = 0.085f;
constexpr int MaxPips = 5;

} // namespace

// The enum's value is the row number, so a new paint needs its row at the same place in the table;
// at() throws for a value past the end.
std::shared_ptr<Engine::Material> PaintOf(Paint paint) {
    return MaterialOf(Paints.at(static_cast<std::size_t>(paint)));
}

std::shared_ptr<Engine::Material> GlowOf(Glow glow) {
    return MaterialOf(Glows.at(static_cast<std::size_t>(glow)));
}

// Anything below tier 2 counts as bronze and anything above it as gold, so out-of-range tiers
// still get a trim.
Paint TrimOf(int tier) {
    if (tier <= 1) {
        return Paint::Bronze;
    }
    return tier == 2 ? Paint::Silver : Paint::Gold;
}

Quaternion AxisAlong(Vector3 direction) {
    return Quaternion::FromToRotation(Vector3::Up(), direction);
}

// Scale is left alone, so children keep their own proportions when the group turns.
Engine::SceneObject& Group(Engine::SceneObject& parent, const char* name, Vector3 position,
                           Quaternion rotation) {
    Engine::SceneObject& group = Engine::SceneObject::Create(name, &parent);
    group.GetTransform().SetLocalPosition(position);
    group.GetTransform().SetLocalRotation(rotation);
    return group;
}

Engine::SceneObject& Piece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                           Vector3 position, Vector3 scale, const std::shared_ptr<Engine::Material>& material,
                           Quaternion rotation) {
    Engine::SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(name);
    Engine::Transform& transform = piece.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    // Without a material the primitive keeps the one it was created with.
    if (material) {
        piece.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    return piece;
}

Engine::SceneObject& Piece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                           Vector3 position, Vector3 scale, Paint paint, Quaternion rotation) {
    return Piece(parent, shape, name, position, scale, PaintOf(paint), rotation);
}

Engine::SceneObject& BodyPiece(Kit& kit, Engine::SceneObject& parent, Engine::PrimitiveType shape,
                               const char* name, Vector3 position, Vector3 scale, Quaternion rotation) {
    Engine::SceneObject& piece = Piece(parent, shape, name, position, scale, kit.Body, rotation);
    // The look needs the renderer itself, as the piece's name and material do not mark it as
    // side-coloured.
    kit.Look.BodyRenderers.emplace_back(piece.GetComponent<Engine::MeshRenderer>());
    return piece;
}

Engine::SceneObject& GlowPiece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                               Vector3 position, Vector3 scale, Glow glow, Quaternion rotation) {
    Engine::SceneObject& piece = Piece(parent, shape, name, position, scale, GlowOf(glow), rotation);
    // Replaces the lit mesh that Piece set up; the same shape is used for both, so position and
    // scale still fit.
    piece.GetComponent<Engine::MeshFilter>()->SetSharedMesh(GlowMesh(shape));
    return piece;
}

namespace {

// The bar's placement: centred between the ends, its length along its local y.
Engine::SceneObject& PlaceBar(Engine::SceneObject& bar, Vector3 from, Vector3 to, float thickness,
                              float depth) {
    // From {0, 0, 0} to {0, 0.3, 0.4} the span is 0.5 long, so the cube is centred at {0, 0.15,
    // 0.2} and its y scale is 0.5. Tilting up onto a slanted span in the y-z plane is a turn about
    // x, which keeps `depth` along x.
    const Vector3 span = to - from;
    Engine::Transform& transform = bar.GetTransform();
    transform.SetLocalPosition((from + to) * 0.5f);
    transform.SetLocalRotation(AxisAlong(span));
    transform.SetLocalScale({depth, span.Magnitude(), thickness});
    return bar;
}

} // namespace

Engine::SceneObject& Bar(Engine::SceneObject& parent, const char* name, Vector3 from, Vector3 to,
                         float thickness, float depth, const std::shared_ptr<Engine::Material>& material) {
    // The zero position and unit scale are placeholders that PlaceBar overwrites.
    return PlaceBar(Piece(parent, Engine::PrimitiveType::Cube, name, {}, Vector3::One(), material), from, to,
                    thickness, depth);
}

Engine::SceneObject& BodyBar(Kit& kit, Engine::SceneObject& parent, const char* name, Vector3 from,
                             Vector3 to, float thickness, float depth) {
    // Bar does not know the kit, so the renderer has to be listed here, as BodyPiece does for its
    // own pieces.
    Engine::SceneObject& bar = Bar(parent, name, from, to, thickness, depth, kit.Body);
    kit.Look.BodyRenderers.emplace_back(bar.GetComponent<Engine::MeshRenderer>());
    return bar;
}

Engine::SceneObject& GlowBar(Engine::SceneObject& parent, const char* name, Vector3 from, Vector3 to,
                             float thickness, float depth, Glow glow) {
    // Starts from GlowPiece rather than Bar so that the cube gets the mesh without normals.
    return PlaceBar(GlowPiece(parent, Engine::PrimitiveType::Cube, name, {}, Vector3::One(), glow), from, to,
                    thickness, depth);
}

// Being a child of `parent`, the muzzle turns with the aim pivot. The list keeps call order:
// BuildMissle, for one, adds its tubes from the lowest up.
void AddMuzzle(Kit& kit, Engine::SceneObject& parent, Vector3 position) {
    Engine::SceneObject& muzzle = Group(parent, "Muzzle", position);
    muzzle.AddComponent<Core::GameEffects::ShotPoint>();
    kit.Look.Muzzles.emplace_back(muzzle.GetTransform());
}

void AddSpinner(Kit& kit, Engine::SceneObject& part) {
    kit.Look.Spinners.emplace_back(part.GetTransform());
}

Engine::SceneObject& AddAim(Kit& kit, Engine::SceneObject& parent, Vector3 position, float elevation) {
    // The angle is negated because a negative turn about x is what lifts +z toward +y.
    Engine::SceneObject& aim = Group(parent, "Aim", position, Quaternion::Euler(-elevation, 0.0f, 0.0f));
    // The look holds a single pivot, so a second call for the same kit replaces the first.
    kit.Look.Aim = aim.GetTransform();
    return aim;
}

void LevelPips(Kit& kit, Engine::SceneObject& parent, Vector3 centre) {
    // The count follows Level while the trim follows Tier: level 7 shows five pips.
    const int count = std::min(kit.Level, MaxPips);
    // Three pips give 3 * 0.14 + 0.05 = 0.47, which leaves a margin beyond the outer pips.
    const float length = PipPitch * static_cast<float>(count) + 0.05f;
    // Half the strip's 0.03 depth forward, so its back lies flush with the face at `centre`.
    Piece(parent, Engine::PrimitiveType::Cube, "LevelStrip", centre + Vector3{-0.015f, 0.0f, 0.0f},
          {0.03f, PipSize + 0.05f, length}, TrimOf(kit.Tier));
    for (int i = 0; i < count; ++i) {
        // For three pips this gives 0.14, 0 and -0.14, so the first is at the viewer's left. Each
        // pip spans x from -0.045 to -0.025, sunk 0.005 into the strip to leave no gap.
        const float across = PipPitch * (0.5f * static_cast<float>(count - 1) - static_cast<float>(i));
        GlowPiece(parent, Engine::PrimitiveType::Cube, "LevelPip", centre + Vector3{-0.035f, 0.0f, across},
                  {0.02f, PipSize, PipSize}, Glow::Pip);
    }
}

// With a footprint 1 high and a height of 0.28, the bottom is -0.5, the centre -0.36 and the
// returned top -0.22. Builders stack their parts on that value.
float Plinth(Kit& kit, float height, float depth) {
    const float centre = kit.Bottom() + 0.5f * height;
    BodyPiece(kit, kit.Root, Engine::PrimitiveType::Cube, "Plinth", {0.0f, centre, 0.0f},
              {depth, height, kit.Extent.x - 0.1f});
    // The plinth is centred on x = 0, so its front face is half the depth toward the viewer.
    LevelPips(kit, kit.Root, {-0.5f * depth, centre, 0.0f});
    return kit.Bottom() + height;
}

} // namespace Rampart::Battle::Tower::Looks
