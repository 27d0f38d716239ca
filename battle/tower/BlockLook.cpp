/*
 * Turns a kind, level and footprint into a module's visible parts. BuildBlockLook checks its input
 * before creating anything, makes the centred "Look" group, and hands a kit with the group,
 * material and result to the builder at the kind's index. The builder fills the result through the
 * kit.
 */
#include "battle/tower/BlockLook.h"

#include "battle/tower/BlockLookKit.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

namespace Rampart::Battle::Tower {
namespace {

using Builder = void (*)(Looks::Kit&);

// By BlockType's value.
constexpr Builder Builders[] = {
    &Looks::BuildGun,      &Looks::BuildRailGun,    &Looks::BuildMissle, &Looks::BuildShield,
    &Looks::BuildLvlUp,    &Looks::BuildSpeedUp,    &Looks::BuildCore,   &Looks::BuildLinkingBlock,
    &Looks::BuildEngine,   &Looks::BuildAutoTurret, &Looks::BuildDrone,  &Looks::BuildDeflector,
    &Looks::BuildMoneyBox,
};
// Compares the count only: the table's order must be kept in step with BlockType by hand, and the
// kind named here must be the last one.
static_assert(std::size(Builders) == static_cast<std::size_t>(BlockType::MoneyBox) + 1, "one look per kind");

} // namespace

BlockLook BuildBlockLook(Engine::SceneObject& module, BlockType type, int level, Engine::Vector2Int size,
                         const Core::Visuals::VisualPreset& side) {
    // A negative value wraps to a huge number here, so one comparison refuses both ends.
    const auto kind = static_cast<std::size_t>(type);
    if (kind >= std::size(Builders)) {
        Engine::ContractFailed("'{0}': BuildBlockLook refused: {1} is no kind of module; give a BlockType",
                               module.Name(), static_cast<int>(type));
        return {};
    }
    if (level < 1 || size.x < 1 || size.y < 1) {
        Engine::ContractFailed(
            "'{0}': BuildBlockLook refused: level {1} and footprint {2}x{3}; levels count from 1 and a "
            "footprint covers at least one tile",
            module.Name(), level, size.x, size.y);
        return {};
    }
    BlockLook look;
    // For 2 columns and 3 rows the group moves to y = 1 and z = -0.5 from the root tile's centre.
    const Engine::Vector2 extent{static_cast<float>(size.x), static_cast<float>(size.y)};
    // The footprint's centre: the root tile is its lower tile nearest +z.
    Engine::SceneObject& root =
        Looks::Group(module, "Look", {0.0f, 0.5f * (extent.y - 1.0f), -0.5f * (extent.x - 1.0f)});
    look.Root = root;
    const std::shared_ptr<Engine::Material> body =
        Core::Visuals::FindPresetMaterial(side.BlockMaterial, module.Name());
    // The tier stops at 3 while the level goes in whole: level 5 gives tier 3.
    Looks::Kit kit{root, extent, level, std::min(level, 3), body, look};
    Builders[kind](kit);
    return look;
}

} // namespace Rampart::Battle::Tower
