#include "battle/constructor/ConstructorTileTemplate.h"

#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/TileHighlighter.h"
#include "battle/constructor/TileSideView.h"
#include "battle/constructor/TileStatusHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scenes/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// Heights above the tile's face (local y), metres: each layer clear of the one below,
// so that no two surfaces fight for the same depth.
constexpr float SlabHeight = 0.08f;
constexpr float MarkerHeight = 0.03f;
constexpr float HighlightHeight = 0.1f;
// The build area faces the world's −x, which the scene light reaches with its ambient
// part only: the colours are chosen bright enough to read at that light.

// The plus and the side arrow, dark on the gold marker.
constexpr Color InkColor{0.3f, 0.16f, 0.02f, 1.0f};

SceneObject& AddCube(SceneObject& parent, const char* name, Vector3 position, Vector3 scale,
                     const std::shared_ptr<Engine::Material>& material,
                     Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
    SceneObject& part = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &parent);
    part.SetName(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.GetTransform().SetLocalScale(scale);
    part.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return part;
}

SceneObject& AddGroup(SceneObject& parent, const char* name, Vector3 position = {}) {
    SceneObject& group = SceneObject::Create(name, &parent);
    group.GetTransform().SetLocalPosition(position);
    return group;
}

// Points along its local −x in its local x–y plane, as the side view turns it; the
// head sits near the tile's edge, so the arrow points out of the tile.
SceneObject& BuildSideArrow(SceneObject& marker) {
    const auto ink = ConstructorMaterial("Tile.Ink", InkColor);
    SceneObject& arrow = AddGroup(marker, "SideArrow", {0.0f, MarkerHeight + 0.03f, 0.0f});
    AddCube(arrow, "Shaft", {-0.33f, 0.0f, 0.0f}, {0.18f, 0.07f, 0.02f}, ink);
    constexpr float TipX = -0.42f;
    constexpr float Barb = 0.05f;
    AddCube(arrow, "BarbUp", {TipX + Barb, Barb, 0.0f}, {0.15f, 0.06f, 0.02f}, ink,
            Engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
    AddCube(arrow, "BarbDown", {TipX + Barb, -Barb, 0.0f}, {0.15f, 0.06f, 0.02f}, ink,
            Engine::Quaternion::Euler(0.0f, 0.0f, -45.0f));
    return arrow;
}

SceneObject& BuildPurchasableMarker(SceneObject& view) {
    SceneObject& marker = AddGroup(view, "Purchasable");
    AddCube(marker, "Plate", {}, {0.9f, 0.04f, 0.9f},
            ConstructorMaterial("Tile.Purchasable", Color(1.0f, 0.8f, 0.15f, 0.8f)));
    const auto plus = ConstructorMaterial("Tile.Ink", InkColor);
    AddCube(marker, "PlusBar", {0.0f, MarkerHeight, 0.0f}, {0.32f, 0.04f, 0.09f}, plus);
    AddCube(marker, "PlusStem", {0.0f, MarkerHeight, 0.0f}, {0.09f, 0.04f, 0.32f}, plus);
    return marker;
}

SceneObject& BuildConstructorTile() {
    SceneObject& root = SceneObject::Create(std::string(ConstructorTileTemplateName));
    auto& tile = root.AddComponent<ConstructorTile>();
    auto& status = root.AddComponent<TileStatusHandler>();
    auto& highlighter = root.AddComponent<TileHighlighter>();
    auto& sideView = root.AddComponent<TileSideView>();
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.SetSize({1.0f, 0.1f, 1.0f});

    SceneObject& view = AddGroup(root, "View");
    tile._tileView = Engine::Ref<SceneObject>(view);
    SceneObject& slab = AddCube(view, "Slab", {}, {0.94f, SlabHeight, 0.94f},
                                ConstructorMaterial("Tile.Open", Color(0.72f, 0.78f, 0.9f, 1.0f)));
    SceneObject& marker = BuildPurchasableMarker(view);
    sideView._view = Engine::Ref<Engine::Transform>(BuildSideArrow(marker).GetTransform());
    marker.SetActive(false);
    status._tileVisual = Engine::Ref<SceneObject>(slab);
    status._canUnlockObj = Engine::Ref<SceneObject>(marker);
    status._collider = Engine::Ref<Engine::Collider>(&collider);

    struct Highlight {
        const char* Name;
        PlacementMode Mode;
        Color Tint;
    };
    const Highlight highlights[] = {
        {"HighlightPlace", PlacementMode::PossiblePlace, Color(0.2f, 0.85f, 0.3f, 0.85f)},
        {"HighlightBlocked", PlacementMode::Blocked, Color(0.92f, 0.16f, 0.12f, 0.85f)},
        {"HighlightMerge", PlacementMode::PossibleMerge, Color(0.1f, 0.78f, 0.98f, 0.85f)},
    };
    for (const Highlight& highlight : highlights) {
        SceneObject& plate =
            AddCube(view, highlight.Name, {0.0f, HighlightHeight, 0.0f}, {0.96f, 0.02f, 0.96f},
                    ConstructorMaterial(std::string("Tile.") + highlight.Name, highlight.Tint));
        plate.SetActive(false);
        highlighter._viewPresets.push_back({highlight.Mode, Engine::Ref<SceneObject>(plate)});
    }
    return root;
}

} // namespace

void RegisterConstructorTileTemplate() {
    Engine::TemplateRegistry& templates = Engine::TemplateRegistry::Get();
    if (!templates.Has(ConstructorTileTemplateName)) {
        templates.Register(std::string(ConstructorTileTemplateName), &BuildConstructorTile);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
