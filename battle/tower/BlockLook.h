#pragma once
// `BlockLook`: the look of a tower module, built in code from the engine's primitive
// meshes (the game has no model files), and what a module's template drives of it.
// `BuildBlockLook` makes it for a kind, a level and the footprint the catalogue gives
// the kind, in the colours of a side's look.
//
// Each kind shows what it does in the fight, so that a player tells them apart at a
// glance: Gun a domed turret with one barrel, RailGun long twin rails with glowing
// coils, Missle a pod of rocket tubes, Shield a see-through dome over an emitter,
// LvlUp glowing upward chevrons on a sign, SpeedUp a fan with a lightning bolt, Core an
// armoured frame round a glowing heart, LinkingBlock a plain girder frame, Engine a
// tracked chassis with exhausts, AutoTurret a small head with a spinning sensor dish,
// Drone a quad-rotor hovering over its pad, Deflector an angled mirror plate, MoneyBox
// a gold-trimmed safe with stacks of coins. The side shows in the body pieces, which
// wear the side's block material; the level shows in a row of glowing pips along the
// bottom (one per level, up to five), in the pips' strip (bronze, silver, gold for
// levels 1, 2 and 3 and up) and in the kind's own parts (longer barrels, more tubes,
// chevrons, coins).
//
// Space, as the module's object sits on its root tile (the footprint's lower tile of
// the column nearest the viewer's left): the origin is the root tile's centre, 1 tile
// is 1 world unit, rows rise along +y and columns run along -z, as the build area
// stands; the viewer looks along +x, so the front faces -x. Everything stays within
// the footprint's box but the aimed parts, which reach past it as they turn.

#include "battle/tower/BlockType.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class SceneObject;
class Transform;
} // namespace Engine

namespace Rampart::Core::Visuals {
struct VisualPreset;
}

namespace Rampart::Battle::Tower {

struct BlockLook {
    // The look's own object under the module ("Look"): the intact look, which the
    // module hides when it is wrecked.
    Engine::Ref<Engine::SceneObject> Root;
    // The side-coloured pieces: what the module's material setter and team switcher
    // re-skin (the side's block material, the build stage's placement colours). The
    // other pieces (metal, glows, trims) keep their own looks.
    std::vector<Engine::Ref<Engine::MeshRenderer>> BodyRenderers;
    // The pivot that turns toward the target (the look-at component's object); its
    // local +z is the way the barrels point, and at rest it points up and toward +z.
    // Empty for kinds that do not aim.
    Engine::Ref<Engine::Transform> Aim;
    // Where shots leave, under `Aim`, each marked with a ShotPoint for the weapon.
    std::vector<Engine::Ref<Engine::Transform>> Muzzles;
    // Parts that spin while the module works (fan, rotors, wheels, sensor dish), each
    // about its own local up axis.
    std::vector<Engine::Ref<Engine::Transform>> Spinners;
};

// Builds the look of a `type` module at `level` (1-based) with a footprint of `size`
// tiles (columns, rows) under `module`, whose body pieces wear `side`'s block
// material (left as the primitives' white, with a warning, when `side` names none
// that is registered). A level past 5 shows the five pips there is room for. A level
// or a size below 1, or a kind outside BlockType, is a broken contract: refused,
// nothing is built and the returned look is empty.
BlockLook BuildBlockLook(Engine::SceneObject& module, BlockType type, int level, Engine::Vector2Int size,
                         const Core::Visuals::VisualPreset& side);

} // namespace Rampart::Battle::Tower
