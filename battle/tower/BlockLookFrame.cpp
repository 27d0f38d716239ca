// The looks of the modules the tower stands and holds on: the core, the linking
// girders and the engine.

#include "battle/tower/BlockLookKit.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Battle::Tower::Looks {
namespace {

using Shape = Engine::PrimitiveType;

} // namespace

// The tower's heart: the fullest block of all, side-coloured armour with steel corner
// plates round a dark window in which a glowing heart sits.
void BuildCore(Kit& kit) {
    const float span = kit.Span();
    // The armour is 0.86 deep, so its front face lies at x = -0.43; the plates, window and pips
    // below are placed against that plane.
    BodyPiece(kit, kit.Root, Shape::Cube, "Armour", {}, {0.86f, kit.Extent.y - 0.06f, kit.Extent.x - 0.06f});
    const float up = kit.HalfHeight() - 0.14f;
    const float across = kit.HalfWidth() - 0.14f;
    for (float y : {-up, up}) {
        for (float z : {-across, across}) {
            Piece(kit.Root, Shape::Cube, "CornerPlate", {-0.45f, y, z}, {0.04f, 0.2f, 0.2f}, Paint::Steel);
        }
    }
    // The window is as thick as the rim but sits 0.015 nearer the viewer, so it covers the rim's
    // middle and leaves a ring 0.05 of the span wide.
    Piece(kit.Root, Shape::Cylinder, "WindowRim", {-0.44f, 0.0f, 0.0f}, {0.72f * span, 0.02f, 0.72f * span},
          TrimOf(kit.Tier), AxisAlong(Vector3::Left()));
    Piece(kit.Root, Shape::Cylinder, "Window", {-0.455f, 0.0f, 0.0f}, {0.62f * span, 0.02f, 0.62f * span},
          Paint::Gunmetal, AxisAlong(Vector3::Left()));
    // Two lobes over a diamond: a heart, turned to the viewer.
    Engine::SceneObject& heart = Group(kit.Root, "Heart", {-0.45f, 0.0f, 0.0f});
    // Only height and width follow the span; the depth stays the same, so the heart does not stick
    // out further on large footprints.
    heart.GetTransform().SetLocalScale({1.0f, span, span});
    for (float side : {-1.0f, 1.0f}) {
        GlowPiece(heart, Shape::Sphere, "HeartLobe", {0.0f, 0.06f, 0.075f * side}, {0.08f, 0.19f, 0.19f},
                  Glow::Heart);
    }
    // Turned 45 degrees about x, the cube shows a corner downward, which reaches about 0.17 below
    // the heart's centre before scaling, while its upper sides run into the lobes.
    GlowPiece(heart, Shape::Cube, "HeartPoint", {0.0f, -0.035f, 0.0f}, {0.08f, 0.19f, 0.19f}, Glow::Heart,
              Quaternion::Euler(45.0f, 0.0f, 0.0f));
    LevelPips(kit, kit.Root, {-0.43f, kit.Bottom() + 0.1f, 0.0f});
}

// A plain girder frame round the footprint, braced across each tile: one diagonal at
// level 1, crossed at level 2, with a cross beam from level 3 on.
void BuildLinkingBlock(Kit& kit) {
    constexpr float beam = 0.12f;
    constexpr float depth = 0.5f;
    // Half a beam plus 0.02 keeps the girders' outer edges just inside the footprint.
    const float up = kit.HalfHeight() - 0.5f * beam - 0.02f;
    const float across = kit.HalfWidth() - 0.5f * beam - 0.02f;
    const Vector3 corners[] = {
        {0.0f, up, across}, {0.0f, up, -across}, {0.0f, -up, -across}, {0.0f, -up, across}};
    // The corners are listed in order round the frame, so neighbours share a side, and the modulo
    // joins the last to the first. Gussets are 0.02 deeper than girders and stand out on both
    // faces.
    for (int i = 0; i < 4; ++i) {
        BodyBar(kit, kit.Root, "Girder", corners[i], corners[(i + 1) % 4], beam, depth);
        Piece(kit.Root, Shape::Cube, "Gusset", corners[i], {depth + 0.02f, 0.14f, 0.14f}, Paint::Steel);
    }
    const auto steel = PaintOf(Paint::Steel);
    // The extent holds whole tiles as floats; rounding gets the number back without losing a tile
    // to truncation.
    const int columns = static_cast<int>(std::lround(kit.Extent.x));
    const int rows = static_cast<int>(std::lround(kit.Extent.y));
    const float inset = 0.5f - beam;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Columns run toward -z: two of them have their centres at z = 0.5 and -0.5.
            const Vector3 tile{0.0f, kit.Bottom() + 0.5f + static_cast<float>(row),
                               kit.HalfWidth() - 0.5f - static_cast<float>(column)};
            // The three kinds of brace have depths of 0.35, 0.3 and 0.4, so their faces do not
            // coincide and flicker where they cross, and all stay behind the girders' faces.
            Bar(kit.Root, "Brace", tile + Vector3{0.0f, -inset, inset}, tile + Vector3{0.0f, inset, -inset},
                0.07f, 0.7f * depth, steel);
            if (kit.Tier >= 2) {
                Bar(kit.Root, "Brace", tile + Vector3{0.0f, -inset, -inset},
                    tile + Vector3{0.0f, inset, inset}, 0.07f, 0.6f * depth, steel);
            }
            if (kit.Tier >= 3) {
                Bar(kit.Root, "CrossBeam", tile + Vector3{0.0f, 0.0f, inset},
                    tile + Vector3{0.0f, 0.0f, -inset}, 0.07f, 0.8f * depth, steel);
            }
        }
    }
    LevelPips(kit, kit.Root, {-0.5f * depth, -up, 0.0f});
}

// A tracked chassis: a rubber track round spinning road wheels under a side-coloured
// hull, with glowing exhausts on the deck, one per level.
void BuildEngine(Kit& kit) {
    constexpr float track = 0.4f;
    const float trackCentre = kit.Bottom() + 0.5f * track;
    // The round ends add half a track height on each side. Two columns give 2 - 0.1 - 0.4 = 1.5 of
    // straight track and 1.9 overall.
    const float trackLength = std::max(0.0f, kit.Extent.x - 0.1f - track);
    Piece(kit.Root, Shape::Cube, "Track", {0.0f, trackCentre, 0.0f}, {0.36f, track, trackLength},
          Paint::Rubber);
    for (float side : {-1.0f, 1.0f}) {
        Piece(kit.Root, Shape::Cylinder, "TrackEnd", {0.0f, trackCentre, 0.5f * trackLength * side},
              {track, 0.18f, track}, Paint::Rubber, AxisAlong(Vector3::Left()));
    }
    // Two wheels per column; the minimum of two also keeps the division by wheels - 1 below from
    // dividing by zero.
    const int wheels = std::max(2, static_cast<int>(std::lround(2.0f * kit.Extent.x)));
    for (int i = 0; i < wheels; ++i) {
        // Spreads the wheels evenly from one track end to the other: four on a length of 1.5 stand
        // at 0.75, 0.25, -0.25 and -0.75.
        const float z = trackLength * (0.5f - static_cast<float>(i) / static_cast<float>(wheels - 1));
        // The group's up axis is turned toward the viewer, so spinning about it rolls the wheel,
        // and the y offsets of its parts stack them outward. At x = -0.19 it clears the track's
        // face at -0.18.
        Engine::SceneObject& wheel =
            Group(kit.Root, "Wheel", {-0.19f, trackCentre, z}, AxisAlong(Vector3::Left()));
        AddSpinner(kit, wheel);
        Piece(wheel, Shape::Cylinder, "Tyre", {}, {0.3f, 0.02f, 0.3f}, Paint::Gunmetal);
        Piece(wheel, Shape::Cylinder, "Hub", {0.0f, 0.02f, 0.0f}, {0.12f, 0.015f, 0.12f}, Paint::Steel);
        // The tyre and hub are round, so this bar is what makes the turning visible.
        Piece(wheel, Shape::Cube, "Spoke", {0.0f, 0.025f, 0.0f}, {0.26f, 0.01f, 0.04f}, Paint::Steel);
    }
    constexpr float hull = 0.28f;
    const float hullCentre = kit.Bottom() + track + 0.5f * hull;
    // Shifted by 0.05 and 0.8 deep, the hull has its front at x = -0.35, where the pips go.
    BodyPiece(kit, kit.Root, Shape::Cube, "Hull", {0.05f, hullCentre, 0.0f},
              {0.8f, hull, kit.Extent.x - 0.12f});
    LevelPips(kit, kit.Root, {-0.35f, hullCentre, 0.0f});
    const float deck = kit.Bottom() + track + hull;
    Piece(kit.Root, Shape::Cube, "EngineDeck", {0.15f, deck + 0.05f, 0.2f * kit.HalfWidth()},
          {0.45f, 0.1f, 0.8f * kit.HalfWidth()}, Paint::Gunmetal);
    // Follows the tier, so levels above 3 still show three exhausts. On two columns they stand at
    // z = -0.8, -0.64 and -0.48, beside the deck box, which starts at -0.2.
    for (int i = 0; i < kit.Tier; ++i) {
        const float z = -kit.HalfWidth() + 0.2f + 0.16f * static_cast<float>(i);
        Piece(kit.Root, Shape::Cylinder, "Exhaust", {0.2f, deck + 0.08f, z}, {0.1f, 0.08f, 0.1f},
              Paint::Gunmetal);
        GlowPiece(kit.Root, Shape::Sphere, "ExhaustFlame", {0.2f, deck + 0.2f, z}, {0.09f, 0.13f, 0.09f},
                  Glow::Flame);
    }
}

} // namespace Rampart::Battle::Tower::Looks
