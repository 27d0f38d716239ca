#pragma once
// Grid generation tools for building levels: `PlaneTransformsGridGenerator` lays a
// grid of cell anchors over a plane in several floors, optionally only where the
// ground colliders are, and answers queries over those cells; `CubeAddit` makes unit
// cubes with a pivot on a face. Uses the engine's objects, routines, meshes,
// primitives and physics queries.
//
// The editor's scene-view spheres over the cells are left out: the game never draws them.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class Material;
class MeshFilter;
class MeshRenderer;
class SceneObject;
class Transform;
} // namespace Engine

namespace Rampart::Core::Grid {

class PlaneTransformsGridGenerator final : public Engine::Behaviour {
public:
    // One anchor of the grid and what stands in it.
    class InnerCell {
    public:
        Engine::Ref<PlaneTransformsGridGenerator> Generator;
        std::string Name = "Unknown Cell";
        int Row = 0;
        int Col = 0;
        int FloorNum = 0;
        Engine::Ref<Engine::SceneObject> CellObj;
        Engine::Ref<Engine::Transform> ParentTrans;
        bool IsCollidedWithSomething = false;
        bool IsBlocked = false;
        // The object placed in the cell; empty when none, or once it has died.
        Engine::Ref<Engine::SceneObject> InnerObj;

        bool GetIsEmpty() const { return !InnerObj; }
        // Stores the object; with makeChild it is also parented under the cell's anchor.
        void PutObjectInside(Engine::SceneObject& obj, bool makeChild);
        void RemoveInnerObj() { InnerObj = nullptr; }
        void SetIsBlocked(bool blocked) { IsBlocked = blocked; }
        bool GetIsBlocked() const { return IsBlocked; }

        // Marks the cell as touched by the transform (any transform counts); false
        // without a live anchor.
        bool GetIsCollidedWithTrans(const Engine::Transform& transform);
        // Marks the cell when, for some collider, the anchor lies outside it toward
        // its closest point (the closest point faces away from the collider's centre)
        // or on its surface; false without a live anchor.
        bool GetIsCollidedWithColliders(std::span<Engine::Collider* const> colliders);
    };

    // Set by the scene builder.
    Engine::Ref<Engine::Transform> TargetPlaneTrans;
    Engine::Ref<Engine::Transform> TargetCellsTransformsHolder;
    Engine::Ref<Engine::MeshFilter> TargetPlaneMeshFilter;
    Engine::Ref<Engine::MeshRenderer> TargetPlaneMeshRenderer;
    bool IsNeedCheckInnerColliders = false;
    // Only direct children of this transform count as ground.
    Engine::Ref<Engine::Transform> CollidersHolderTrans;
    int CollidersLayerMask = -1;
    Engine::Vector3 CellSpawnOffset;
    int CellsDensityX = 10;
    int CellsDensityZ = 10;
    int FloorsCount = 1;
    float FloorsOffset = 0.4f;
    bool IsHaveBlockedCells = false;
    int InitAvailableCellsCount = 50;

    bool IsGenerated() const { return _isGenerated; }
    // In creation order: floor, then row, then column. Cell pointers handed out by the
    // queries below are valid until the next GenerateGrid or the generator's destruction.
    std::vector<InnerCell>& InnerCells() { return _innerCells; }
    const std::vector<InnerCell>& InnerCells() const { return _innerCells; }

    // Waits for the end of two frames (the level's objects settle), then generates.
    Engine::Routine StartGridGeneration();
    // Builds the cells again from nothing. A density or floor count below 1, or a plane
    // without a mesh, is a broken contract: refused, the old cells stay.
    void GenerateGrid();

    // From the last cell back: those not blocked whose emptiness equals onlyEmpty, until
    // `count` are found. The count is compared after each cell is tested, so a count of 0
    // examines the last cell alone.
    std::vector<InnerCell*> GetCellsFromTopInCount(int count, bool onlyEmpty);
    std::vector<InnerCell*> GetCellsWithRow(int row);
    // Null when there is no such cell.
    InnerCell* GetCellWithColInRow(int row, int col);
    // The first cell of the floor; null when there is none.
    InnerCell* GetCellsWithFloor(int floor);

    int GetFilledCellsCount() const;
    int GetUnlockedCellsCount() const;
    bool GetIsFull() const;
    // Unblocks up to `count` cells in list order, starting at the index equal to the
    // number of unlocked cells; stops at the end of the list.
    void UnlockCellsInCount(int count);

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "PlaneTransformsGridGenerator"; }

private:
    bool IsOnGround(Engine::Vector3 cellPoint, const Engine::Transform& plane) const;

    std::shared_ptr<Engine::Material> _targetPlaneMaterial;
    bool _isGenerated = false;
    std::vector<InnerCell> _innerCells;
};

} // namespace Rampart::Core::Grid
