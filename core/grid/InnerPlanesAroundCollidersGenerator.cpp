/*
 * Surrounds each direct child that has a mesh with eight stretched cubes. Start gathers the
 * children, then GenerateAround works in passes over one child: place a holder at each corner,
 * stretch it along its edge, and finally set heights and visibility. The table of pieces drives
 * the first two passes, and its pivots decide which way each cube grows from its corner. The work
 * is done in the child's local space, so the pieces follow the child's own transform.
 */
#include "core/grid/InnerPlanesAroundCollidersGenerator.h"

#include "core/grid/CubeAddit.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>

namespace Rampart::Core::Grid {

using Engine::Vector3;
using P = CubeAddit::CubePivotPoint;

namespace {

enum class Stretch { X, Z };

// One wall piece: the cube corner named by `Pivots` is laid on the mesh corner given by the two
// signs, and the cube is then stretched along one axis only.
struct Piece {
    const char* Prefix;
    std::array<P, 3> Pivots;
    float CornerX; // in units of the mesh's x extent
    float CornerZ; // in units of the mesh's z extent
    Stretch Along;
};

// The pivots make a cube grow along its edge and outward from the mesh. LeftUp has its pivot at
// (0.5, -0.5, -0.5), so from the corner (-x, -z) the cube extends towards -x, up and towards +z.
// Order matters: GenerateAround reads entries 0 and 1 as the two ends of a z edge, and entries 2
// and 3 as the two ends of an x edge.
constexpr std::array<Piece, 8> Pieces{{
    {"LeftUp", {P::BACK, P::DOWN, P::RIGHT}, -1, -1, Stretch::Z},
    {"LeftDown", {P::FORWARD, P::DOWN, P::RIGHT}, -1, 1, Stretch::Z},
    {"UpLeft", {P::BACK, P::LEFT, P::DOWN}, -1, 1, Stretch::X},
    {"UpRight", {P::BACK, P::RIGHT, P::DOWN}, 1, 1, Stretch::X},
    {"RightUp", {P::BACK, P::DOWN, P::LEFT}, 1, -1, Stretch::Z},
    {"RightDown", {P::FORWARD, P::DOWN, P::LEFT}, 1, 1, Stretch::Z},
    {"DownLeft", {P::FORWARD, P::LEFT, P::DOWN}, -1, -1, Stretch::X},
    {"DownRight", {P::FORWARD, P::RIGHT, P::DOWN}, 1, -1, Stretch::X},
}};

// The size of the cube mesh under a piece along an axis; 1 for a missing mesh.
float CubeSize(Engine::SceneObject& holder, Stretch along) {
    Engine::MeshFilter* filter =
        holder.GetTransform().ChildCount() > 0
            ? holder.GetTransform().GetChild(0).GetSceneObject().GetComponent<Engine::MeshFilter>()
            : nullptr;
    if (!filter || !filter->SharedMesh()) {
        return 1.0f;
    }
    Vector3 size = filter->SharedMesh()->Bounds().Size();
    float value = along == Stretch::X ? size.x : size.z;
    // The result is used as a divisor, so a flat mesh must not yield 0.
    return value > 0.0f ? value : 1.0f;
}

} // namespace

void InnerPlanesAroundCollidersGenerator::Start() {
    // Collected first: the pieces become children too and must not be lined in turn.
    std::vector<Engine::SceneObject*> meshChildren;
    Engine::Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) {
        Engine::SceneObject& child = self.GetChild(i).GetSceneObject();
        if (Engine::MeshFilter* filter = child.GetComponent<Engine::MeshFilter>();
            filter && filter->SharedMesh()) {
            meshChildren.push_back(&child);
        }
    }
    for (Engine::SceneObject* child : meshChildren) {
        GenerateAround(*child);
    }
}

// The child must have a mesh filter with a mesh, as Start ensures; neither is checked again here.
void InnerPlanesAroundCollidersGenerator::GenerateAround(Engine::SceneObject& child) {
    Vector3 extents = child.GetComponent<Engine::MeshFilter>()->SharedMesh()->Bounds().Extents;
    Engine::Transform& childTransform = child.GetTransform();
    std::array<Engine::SceneObject*, Pieces.size()> made{};
    for (size_t i = 0; i < Pieces.size(); ++i) {
        const Piece& piece = Pieces[i];
        Engine::SceneObject& holder =
            CubeAddit::CreateCubeWithPivotPos(CubeAddit::CreateMultiPivotsByList(piece.Pivots));
        holder.SetName(std::string(piece.Prefix) + "GenCollider");
        // The holder does not keep its world placement under the child; the next line sets its
        // place in the child's own space.
        holder.GetTransform().SetParent(&childTransform, false);
        holder.GetTransform().SetLocalPosition({piece.CornerX * extents.x, 0.0f, piece.CornerZ * extents.z});
        made[i] = &holder;
        _colliderObjectsInside.emplace_back(holder);
    }
    // Each piece reaches from its corner to the middle of its edge.
    float halfZ =
        std::abs(made[0]->GetTransform().LocalPosition().z - made[1]->GetTransform().LocalPosition().z) *
        0.5f;
    // With an x extent of 4, the pieces stand at -4 and 4, so this gives 4. A cube of size 1 is
    // then scaled by 4, and UpLeft reaches from -4 to 0, where it meets UpRight.
    float halfX =
        std::abs(made[2]->GetTransform().LocalPosition().x - made[3]->GetTransform().LocalPosition().x) *
        0.5f;
    for (size_t i = 0; i < Pieces.size(); ++i) {
        Engine::Transform& transform = made[i]->GetTransform();
        Vector3 scale = transform.LocalScale();
        if (Pieces[i].Along == Stretch::Z) {
            scale.z *= halfZ / CubeSize(*made[i], Stretch::Z);
        } else {
            scale.x *= halfX / CubeSize(*made[i], Stretch::X);
        }
        transform.SetLocalScale(scale);
    }
    for (int i = 0; i < childTransform.ChildCount(); ++i) {
        Engine::Transform& piece = childTransform.GetChild(i);
        Vector3 scale = piece.LocalScale();
        // Each generated piece has its pivot on the cube's bottom face, so it grows upward only: a
        // height of 5 spans local y 0 to 5.
        scale.y = GenHeight;
        piece.SetLocalScale(scale);
        if (IsNeedShowGeneratedMesh) {
            continue;
        }
        for (int j = 0; j < piece.ChildCount(); ++j) {
            Engine::SceneObject& cube = piece.GetChild(j).GetSceneObject();
            if (cube.Name() != "Cube") {
                continue;
            }
            // Only drawing is switched off; the cube object itself stays active.
            if (Engine::MeshRenderer* renderer = cube.GetComponent<Engine::MeshRenderer>()) {
                renderer->SetEnabled(false);
            }
            break;
        }
    }
}

} // namespace Rampart::Core::Grid
