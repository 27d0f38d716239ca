#pragma once
// The kit the kinds' looks are built with (BlockLook.cpp and the kinds' files beside
// it): placed primitive pieces, the fixed paints and glows beside the side's colour,
// and one builder per kind. Internal to the looks; the module template sees BlockLook.h.
//
// A kind's builder works in the kit's space: the origin is the footprint's centre,
// x < 0 is toward the viewer, y is up and z > 0 toward the viewer's left, in world
// units; `Extent` is the footprint's width (along z) and height.

#include "battle/tower/BlockLook.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Engine {
class Material;
enum class PrimitiveType;
} // namespace Engine

namespace Rampart::Battle::Tower::Looks {

using Engine::Quaternion;
using Engine::Vector3;

// Lit paints of the pieces that are not side-coloured: metal, rubber, glass.
enum class Paint { Steel, Gunmetal, Rubber, Gold, Bronze, Silver, White, ShieldGlass, RotorBlur };
// Unlit colours that read as light whatever the lighting.
enum class Glow { Energy, Boost, Speed, Heart, Sensor, Pip, Flame, Mirror, Lamp };

struct Kit {
    Engine::SceneObject& Root;
    // World units: x across (the footprint's columns), y up (its rows).
    Engine::Vector2 Extent;
    int Level = 1;
    // The level as the kind's parts show it: 1 to 3.
    int Tier = 1;
    std::shared_ptr<Engine::Material> Body;
    BlockLook& Look;

    float HalfWidth() const { return 0.5f * Extent.x; }
    float HalfHeight() const { return 0.5f * Extent.y; }
    float Bottom() const { return -HalfHeight(); }
    float Top() const { return HalfHeight(); }
    // The smaller of width and height, for parts that must fit either way.
    float Span() const { return Extent.x < Extent.y ? Extent.x : Extent.y; }
};

// The shared material of a paint or a glow, one for the run.
std::shared_ptr<Engine::Material> PaintOf(Paint paint);
std::shared_ptr<Engine::Material> GlowOf(Glow glow);
// The pips' strip by tier: bronze, silver, gold.
Paint TrimOf(int tier);

// The rotation that lays a primitive's long axis (its y) along `direction`.
Quaternion AxisAlong(Vector3 direction);

// An empty object placed under `parent`, to group and turn pieces.
Engine::SceneObject& Group(Engine::SceneObject& parent, const char* name, Vector3 position,
                           Quaternion rotation = Quaternion::Identity());
// A primitive under `parent` wearing `material`; rotation before scale, as a
// transform applies them.
Engine::SceneObject& Piece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                           Vector3 position, Vector3 scale, const std::shared_ptr<Engine::Material>& material,
                           Quaternion rotation = Quaternion::Identity());
Engine::SceneObject& Piece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                           Vector3 position, Vector3 scale, Paint paint,
                           Quaternion rotation = Quaternion::Identity());
// A piece in the side's colour, listed among the look's body renderers.
Engine::SceneObject& BodyPiece(Kit& kit, Engine::SceneObject& parent, Engine::PrimitiveType shape,
                               const char* name, Vector3 position, Vector3 scale,
                               Quaternion rotation = Quaternion::Identity());
// An unlit piece: its mesh has no normals, so the renderer draws it at full colour.
Engine::SceneObject& GlowPiece(Engine::SceneObject& parent, Engine::PrimitiveType shape, const char* name,
                               Vector3 position, Vector3 scale, Glow glow,
                               Quaternion rotation = Quaternion::Identity());
// A bar of `thickness` (in the y-z plane) and `depth` (along x) from `from` to `to`,
// both in the y-z plane at the same x.
Engine::SceneObject& Bar(Engine::SceneObject& parent, const char* name, Vector3 from, Vector3 to,
                         float thickness, float depth, const std::shared_ptr<Engine::Material>& material);
Engine::SceneObject& BodyBar(Kit& kit, Engine::SceneObject& parent, const char* name, Vector3 from,
                             Vector3 to, float thickness, float depth);
Engine::SceneObject& GlowBar(Engine::SceneObject& parent, const char* name, Vector3 from, Vector3 to,
                             float thickness, float depth, Glow glow);

// A muzzle with its ShotPoint, listed in the look.
void AddMuzzle(Kit& kit, Engine::SceneObject& parent, Vector3 position);
// Lists `part` among the parts that spin about their local up axis.
void AddSpinner(Kit& kit, Engine::SceneObject& part);
// The aim pivot at `position` under `parent`, resting raised by `elevation` degrees
// toward +z.
Engine::SceneObject& AddAim(Kit& kit, Engine::SceneObject& parent, Vector3 position, float elevation);

// The level's pips, one per level up to five (what a one-tile module has room for),
// glowing in a strip of the tier's trim; `centre` is the strip's centre on a front
// face, which it sits just before.
void LevelPips(Kit& kit, Engine::SceneObject& parent, Vector3 centre);

// A side-coloured plinth of `height` across the footprint's bottom, with the level's
// pips on its front; returns the height of its top face.
float Plinth(Kit& kit, float height, float depth = 0.8f);

void BuildGun(Kit& kit);
void BuildRailGun(Kit& kit);
void BuildMissle(Kit& kit);
void BuildAutoTurret(Kit& kit);
void BuildDrone(Kit& kit);
void BuildShield(Kit& kit);
void BuildDeflector(Kit& kit);
void BuildLvlUp(Kit& kit);
void BuildSpeedUp(Kit& kit);
void BuildMoneyBox(Kit& kit);
void BuildCore(Kit& kit);
void BuildLinkingBlock(Kit& kit);
void BuildEngine(Kit& kit);

} // namespace Rampart::Battle::Tower::Looks
