/*
 * Puts together the map's land, buildings, bridges and sea from coloured primitive meshes. Each
 * builder makes a named group for each look and fills it through Piece, which places, scales,
 * turns and paints one primitive. The caller gets plain pointers to the groups, so a look can be
 * switched as a whole, while the scene owns the objects. Materials come from one list shared by
 * all the pieces.
 */
#include "ui/map/MapScenery.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <memory>
#include <string>

namespace Rampart::UI::Map {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

constexpr Color Sea{0.20f, 0.45f, 0.66f, 1.0f};
constexpr Color Cliff{0.50f, 0.40f, 0.30f, 1.0f};
constexpr Color Grass{0.40f, 0.68f, 0.32f, 1.0f};
constexpr Color Fog{0.52f, 0.55f, 0.60f, 1.0f};
constexpr Color FogTop{0.64f, 0.67f, 0.72f, 1.0f};
constexpr Color Gold{1.0f, 0.80f, 0.22f, 1.0f};
constexpr Color Foundation{0.62f, 0.60f, 0.56f, 1.0f};
constexpr Color Ruin{0.36f, 0.30f, 0.27f, 1.0f};
constexpr Color Wall{0.93f, 0.88f, 0.76f, 1.0f};
// The player's blue, as the towers wear it.
constexpr Color Roof{0.20f, 0.42f, 0.86f, 1.0f};
constexpr Color GemRoof{0.35f, 0.85f, 1.0f, 1.0f};
constexpr Color Door{0.42f, 0.27f, 0.16f, 1.0f};
constexpr Color Plank{0.58f, 0.40f, 0.22f, 1.0f};

std::shared_ptr<Engine::Material> Paint(Color color) {
    // One material per colour for the run: every district shares them.
    static std::vector<std::pair<Color, std::shared_ptr<Engine::Material>>> made;
    // An exact comparison of floats is enough here, as the colours passed in are the constants
    // above. Because the material is shared, changing it in place would recolour every piece of
    // that colour.
    for (const auto& [shade, material] : made) {
        if (shade.r == color.r && shade.g == color.g && shade.b == color.b && shade.a == color.a) {
            return material;
        }
    }
    auto material = std::make_shared<Engine::Material>("Map", color);
    made.emplace_back(color, material);
    return material;
}

// `at`, `scale` and `turn` (degrees) are relative to the parent. A cube has sides of one unit, so
// its scale is its size, and `at` is its centre, not its base. The primitive must come with a
// MeshRenderer, which is used without a check.
SceneObject& Piece(SceneObject& parent, const char* name, Engine::PrimitiveType shape, Color color,
                   Vector3 at, Vector3 scale, Vector3 turn = {}) {
    SceneObject& piece = Engine::PrimitiveMeshes::CreatePrimitive(shape, &parent);
    piece.SetName(name);
    piece.GetTransform().SetLocalPosition(at);
    piece.GetTransform().SetLocalScale(scale);
    piece.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(turn));
    piece.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint(color));
    return piece;
}

SceneObject& Group(SceneObject& parent, const char* name) {
    return SceneObject::Create(name, &parent);
}

} // namespace

// Makes the three groups side by side under the district, so that fog and ring are independent of
// the island. All of them are left switched on; choosing what shows is up to the holder of the
// pointers.
DistrictLand BuildDistrictLand(SceneObject& district) {
    using Looks = MapSceneryLooks;
    DistrictLand land;
    land.Island = &Group(district, "Island");
    const float w = Looks::DistrictWidth;
    const float d = Looks::DistrictDepth;
    // Cliff and grass split the height without a gap: the cliff fills 0 to 0.48, the grass 0.48 to
    // 0.6, which is LandTop, where the buildings stand. The grass is 0.1 narrower on each side, so
    // a rim of cliff shows.
    Piece(*land.Island, "Cliff", Engine::PrimitiveType::Cube, Cliff, {0.0f, Looks::LandTop * 0.4f, 0.0f},
          {w, Looks::LandTop * 0.8f, d});
    Piece(*land.Island, "Grass", Engine::PrimitiveType::Cube, Grass, {0.0f, Looks::LandTop * 0.9f, 0.0f},
          {w - 0.2f, Looks::LandTop * 0.2f, d - 0.2f});

    // Fog: a grey cover over the whole island, with a lighter top.
    land.Hidden = &Group(district, "HiddenLand");
    // Reaches from 0.5 to 1.7, starting below the grass's top so that no gap shows, and 0.15 past
    // the island on each side. The lighter top covers 1.69 to 1.75 and so stands 0.05 clear of it.
    Piece(*land.Hidden, "Fog", Engine::PrimitiveType::Cube, Fog, {0.0f, 1.1f, 0.0f},
          {w + 0.3f, 1.2f, d + 0.3f});
    Piece(*land.Hidden, "FogTop", Engine::PrimitiveType::Cube, FogTop, {0.0f, 1.72f, 0.0f},
          {w - 0.6f, 0.06f, d - 0.6f});

    // A gold ring round the island's edge.
    land.Available = &Group(district, "AvailableLand");
    // The bars are 0.3 high around this centre, 0.55 to 0.85, so they start below the grass's top
    // and do not float over it.
    const float y = Looks::LandTop + 0.1f;
    Piece(*land.Available, "RingNear", Engine::PrimitiveType::Cube, Gold, {0.0f, y, -d * 0.5f},
          {w + 0.2f, 0.3f, 0.3f});
    Piece(*land.Available, "RingFar", Engine::PrimitiveType::Cube, Gold, {0.0f, y, d * 0.5f},
          {w + 0.2f, 0.3f, 0.3f});
    Piece(*land.Available, "RingLeft", Engine::PrimitiveType::Cube, Gold, {-w * 0.5f, y, 0.0f},
          {0.3f, 0.3f, d});
    Piece(*land.Available, "RingRight", Engine::PrimitiveType::Cube, Gold, {w * 0.5f, y, 0.0f},
          {0.3f, 0.3f, d});
    return land;
}

// Builds the three looks around the same origin, with the base at height 0. The currency matters
// for the bought look alone; foundation and ruin are the same for all buildings.
BuildingLooks BuildBuildingLooks(SceneObject& building, CurrencyType currency) {
    BuildingLooks looks;
    looks.Hidden = &Group(building, "HiddenVisual");
    Piece(*looks.Hidden, "Foundation", Engine::PrimitiveType::Cube, Foundation, {0.0f, 0.08f, 0.0f},
          {2.2f, 0.16f, 2.2f});

    looks.Broken = &Group(building, "BrokenVisual");
    // The same slab as in the hidden look, so the base does not jump when one look replaces the
    // other.
    Piece(*looks.Broken, "Foundation", Engine::PrimitiveType::Cube, Foundation, {0.0f, 0.08f, 0.0f},
          {2.2f, 0.16f, 2.2f});
    Piece(*looks.Broken, "Wall", Engine::PrimitiveType::Cube, Ruin, {-0.5f, 0.55f, 0.6f}, {1.2f, 0.9f, 0.3f});
    Piece(*looks.Broken, "Fallen", Engine::PrimitiveType::Cube, Ruin, {0.5f, 0.3f, -0.2f}, {0.9f, 0.4f, 0.5f},
          {0.0f, 30.0f, 18.0f});
    Piece(*looks.Broken, "Post", Engine::PrimitiveType::Cube, Ruin, {-0.8f, 0.45f, -0.6f}, {0.3f, 0.7f, 0.3f},
          {12.0f, 0.0f, -10.0f});

    looks.Normal = &Group(building, "NormalVisual");
    if (currency == CurrencyType::Money) {
        // The walls end at 1.6, the height of the roof's centre. Turned by 45 degrees, the roof's
        // 1.35 square reaches about 0.95 each way: the ridge is near 2.55, and the eaves pass the
        // walls' half depth of 0.9.
        Piece(*looks.Normal, "Walls", Engine::PrimitiveType::Cube, Wall, {0.0f, 0.8f, 0.0f},
              {2.0f, 1.6f, 1.8f});
        // A gable roof: a cube turned on its edge, half sunk into the walls.
        Piece(*looks.Normal, "Roof", Engine::PrimitiveType::Cube, Roof, {0.0f, 1.6f, 0.0f},
              {2.3f, 1.35f, 1.35f}, {45.0f, 0.0f, 0.0f});
        // On the side facing the camera. The wall's face is at -0.9 and the door's front at
        // -0.935, so the door stands out and does not flicker against the wall; the tower's door
        // does the same before its face at -0.75.
        Piece(*looks.Normal, "Door", Engine::PrimitiveType::Cube, Door, {0.0f, 0.45f, -0.91f},
              {0.5f, 0.9f, 0.05f});
    } else {
        Piece(*looks.Normal, "Tower", Engine::PrimitiveType::Cylinder, Wall, {0.0f, 1.1f, 0.0f},
              {1.5f, 1.1f, 1.5f});
        Piece(*looks.Normal, "Cap", Engine::PrimitiveType::Sphere, GemRoof, {0.0f, 2.3f, 0.0f},
              {1.6f, 1.2f, 1.6f});
        Piece(*looks.Normal, "Door", Engine::PrimitiveType::Cube, Door, {0.0f, 0.45f, -0.76f},
              {0.5f, 0.9f, 0.05f});
    }
    return looks;
}

// Lays one plank from centre to centre; the heights of both points are ignored. From {-1.6, 0, 0}
// to {1.6, 0, 7.5} the length is √(3.2² + 7.5²) ≈ 8.15 and the yaw about 23.1 degrees. The plank's
// long side is z, hence atan2(x, z). Its top, at 0.525, is below the grass, so its ends vanish
// inside the islands.
void BuildBridge(SceneObject& parent, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.z * along.z);
    const float yaw = std::atan2(along.x, along.z) * 57.2957795f;
    Piece(parent, "Bridge", Engine::PrimitiveType::Cube, Plank,
          {(from.x + to.x) * 0.5f, MapSceneryLooks::LandTop * 0.75f, (from.z + to.z) * 0.5f},
          {1.4f, 0.15f, length}, {0.0f, yaw, 0.0f});
}

// Twelve times the plane's size, centred at z = 10: it covers -60 to 60 in x and -50 to 70 in z.
void BuildSea(SceneObject& parent) {
    // The primitive plane is 10 × 10 metres; the sea reaches past the view.
    Piece(parent, "Sea", Engine::PrimitiveType::Plane, Sea, {0.0f, 0.0f, 10.0f}, {12.0f, 1.0f, 12.0f});
}

} // namespace Rampart::UI::Map
