/*
 * Lays out cell anchors over a plane, floor by floor, and keeps a record for each in one flat
 * list. GenerateGrid checks its inputs, clears the list and fills it again, optionally dropping
 * points without ground beneath them. The queries scan that list and hand out pointers into it, so
 * its creation order decides which cell counts as first, last or next to unlock. A cell refers to
 * its anchor and its content by `Ref`, and reads as empty once the content has died.
 */
#include "core/grid/PlaneTransformsGridGenerator.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Rampart::Core::Grid {

using Engine::Vector3;
using InnerCell = PlaneTransformsGridGenerator::InnerCell;

void InnerCell::PutObjectInside(Engine::SceneObject& obj, bool makeChild) {
    // Replaces whatever was recorded before, without moving or unparenting the earlier object. The
    // record is made even when the anchor is gone; only the parenting is then skipped.
    InnerObj = Engine::Ref<Engine::SceneObject>(obj);
    Engine::SceneObject* anchor = CellObj.Get();
    if (makeChild && anchor) {
        obj.GetTransform().SetParent(&anchor->GetTransform());
    }
}

bool InnerCell::GetIsCollidedWithTrans(const Engine::Transform& transform) {
    (void)transform;
    if (IsCollidedWithSomething) {
        return true;
    }
    if (!CellObj) {
        return false;
    }
    IsCollidedWithSomething = true;
    return true;
}

bool InnerCell::GetIsCollidedWithColliders(std::span<Engine::Collider* const> colliders) {
    // The mark is sticky: once set, these checks return true without testing again, even if the
    // colliders have since moved.
    if (IsCollidedWithSomething) {
        return true;
    }
    Engine::SceneObject* anchor = CellObj.Get();
    if (!anchor) {
        return false;
    }
    Vector3 cell = anchor->GetTransform().Position();
    for (Engine::Collider* collider : colliders) {
        if (!collider) {
            continue;
        }
        Vector3 closest = collider->ClosestPoint(cell);
        Engine::Rigidbody* body = collider->AttachedRigidbody();
        // The world bounds' centre already is the collider's centre in the world.
        Vector3 centre = body ? body->WorldCenterOfMass() : collider->GetBounds().Center;
        Vector3 toCell = closest - cell;
        Vector3 toCentre = closest - centre;
        // A cell that is its own closest point gives a zero vector, for which an angle means
        // nothing, so it is marked directly. For a box from -0.5 to 0.5 and a cell at x = 3, the
        // closest point is 0.5; the vectors -2.5 and 0.5 are 180 degrees apart, so the cell is not
        // marked.
        if (toCell.Magnitude() * toCentre.Magnitude() < 1e-15f || Vector3::Angle(toCell, toCentre) < 90.0f) {
            IsCollidedWithSomething = true;
        }
    }
    return IsCollidedWithSomething;
}

void PlaneTransformsGridGenerator::Awake() {
    if (Engine::MeshRenderer* renderer = TargetPlaneMeshRenderer.Get()) {
        _targetPlaneMaterial = renderer->SharedMaterial();
    }
}

void PlaneTransformsGridGenerator::OnDestroy() {
    _innerCells.clear();
}

Engine::Routine PlaneTransformsGridGenerator::StartGridGeneration() {
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForEndOfFrame();
    GenerateGrid();
}

bool PlaneTransformsGridGenerator::IsOnGround(Vector3 cellPoint, const Engine::Transform& plane) const {
    Vector3 up = plane.Up();
    Engine::RaycastHit hit;
    // The ray starts 2 above the point and is 3 long, so it finds ground down to 1 below it,
    // measured along the plane's up direction.
    if (!Engine::Physics::Raycast(cellPoint + up * 2.0f, -up, hit, 3.0f, CollidersLayerMask)) {
        return false;
    }
    Engine::Transform* holder = CollidersHolderTrans.Get();
    // Without a holder no point passes, so a grid with the ground check switched on gets no cells
    // at all.
    return holder && hit.Transform && hit.Transform->Parent() == holder;
}

void PlaneTransformsGridGenerator::GenerateGrid() {
    Engine::Transform* plane = TargetPlaneTrans.Get();
    Engine::MeshFilter* filter = TargetPlaneMeshFilter.Get();
    if (!plane || !filter || !filter->SharedMesh()) {
        Engine::ContractFailed(
            "PlaneTransformsGridGenerator on '{}': needs a target plane with a mesh filter "
            "and a mesh",
            GetSceneObject().Name());
        return;
    }
    if (CellsDensityX < 1 || CellsDensityZ < 1 || FloorsCount < 1) {
        // A density of 0 would divide the plane by zero and scatter the cells.
        Engine::ContractFailed(
            "PlaneTransformsGridGenerator on '{}': densities {} x {} and {} floors must each "
            "be at least 1",
            GetSceneObject().Name(), CellsDensityX, CellsDensityZ, FloorsCount);
        return;
    }
    // Done only after the checks above, so a refused call leaves the earlier cells and the
    // pointers to them intact.
    _innerCells.clear();
    Vector3 extents = filter->SharedMesh()->Bounds().Extents;
    float height = plane->Position().y;
    Vector3 origin = GetTransform().Position();
    Engine::Transform* holder = TargetCellsTransformsHolder.Get();
    int created = 0;
    for (int f = 0; f < FloorsCount; ++f) {
        for (int r = 0; r < CellsDensityZ; ++r) {
            for (int c = 0; c < CellsDensityX; ++c) {
                // Steps from the negative edge in equal parts: with an x extent of 5 and 10
                // columns, the columns fall on local x -5, -4, up to 4, and the edge at 5 gets
                // none.
                Vector3 base =
                    plane->TransformPoint({2.0f * extents.x / CellsDensityX * c - extents.x, height,
                                           2.0f * extents.z / CellsDensityZ * r - extents.z});
                // The spawn offset is multiplied by the index, so it widens the spacing and does
                // not shift the whole grid: an x offset of 0.5 moves column 0 by nothing and
                // column 4 by 2. Floors likewise rise by `FloorsOffset` plus the y offset each.
                Vector3 point{base.x + CellSpawnOffset.x * c,
                              height + FloorsOffset * f + CellSpawnOffset.y * f,
                              base.z + CellSpawnOffset.z * r};
                if (IsNeedCheckInnerColliders && !IsOnGround(point, *plane)) {
                    continue;
                }
                std::string name = "InnerCell_floor_" + std::to_string(f) + "_col_" + std::to_string(c) +
                                   "_row_" + std::to_string(r);
                Engine::SceneObject& anchor =
                    Engine::SceneObject::Create(name, holder ? &holder->GetSceneObject() : nullptr);
                // Position and rotation are set in world space after the anchor has its parent, so
                // the holder's own transform does not displace the cell.
                anchor.GetTransform().SetPosition(point + origin);
                anchor.GetTransform().SetRotation(plane->Rotation());
                // This reference holds only until the next `emplace_back`, which may move the
                // whole list.
                InnerCell& cell = _innerCells.emplace_back();
                cell.Generator = Engine::Ref<PlaneTransformsGridGenerator>(this);
                cell.Name = name;
                cell.Row = r;
                cell.Col = c;
                cell.FloorNum = f;
                cell.CellObj = Engine::Ref<Engine::SceneObject>(anchor);
                cell.ParentTrans = Engine::Ref<Engine::Transform>(holder);
                // Counts the cells really made, so points skipped for lack of ground use up none
                // of the allowance. With 50 available, the cells at indexes 0 to 49 start open and
                // the rest blocked, which leaves the open ones as an unbroken run at the front.
                cell.IsBlocked = IsHaveBlockedCells && created >= InitAvailableCellsCount;
                ++created;
            }
        }
    }
    _isGenerated = true;
}

std::vector<InnerCell*> PlaneTransformsGridGenerator::GetCellsFromTopInCount(int count, bool onlyEmpty) {
    std::vector<InnerCell*> found;
    for (auto it = _innerCells.rbegin(); it != _innerCells.rend(); ++it) {
        // The flag picks one kind and does not widen the search: false returns filled cells only.
        // With five cells, the last blocked and the fourth filled, asking for two empty ones gives
        // indexes 2 and 1, in that order. The result may be shorter than `count`.
        if (!it->IsBlocked && it->GetIsEmpty() == onlyEmpty) {
            found.push_back(&*it);
        }
        if (static_cast<int>(found.size()) >= count) {
            break;
        }
    }
    return found;
}

std::vector<InnerCell*> PlaneTransformsGridGenerator::GetCellsWithRow(int row) {
    std::vector<InnerCell*> found;
    // A row number repeats on each floor, so the result can hold cells from several floors, lower
    // floors first.
    for (InnerCell& cell : _innerCells) {
        if (cell.Row == row) {
            found.push_back(&cell);
        }
    }
    return found;
}

InnerCell* PlaneTransformsGridGenerator::GetCellWithColInRow(int row, int col) {
    for (InnerCell& cell : _innerCells) {
        // The floor is not compared: where several floors have this row and column, the lowest one
        // that has the cell wins.
        if (cell.Row == row && cell.Col == col) {
            return &cell;
        }
    }
    return nullptr;
}

InnerCell* PlaneTransformsGridGenerator::GetCellsWithFloor(int floor) {
    for (InnerCell& cell : _innerCells) {
        if (cell.FloorNum == floor) {
            return &cell;
        }
    }
    return nullptr;
}

int PlaneTransformsGridGenerator::GetFilledCellsCount() const {
    int count = 0;
    for (const InnerCell& cell : _innerCells) {
        // A blocked cell is left out even when it holds an object, so this number can be compared
        // with GetUnlockedCellsCount.
        count += !cell.GetIsEmpty() && !cell.IsBlocked ? 1 : 0;
    }
    return count;
}

int PlaneTransformsGridGenerator::GetUnlockedCellsCount() const {
    int count = 0;
    for (const InnerCell& cell : _innerCells) {
        count += cell.IsBlocked ? 0 : 1;
    }
    return count;
}

// Blocked cells do not count as room. With no cells, or with all of them blocked, the answer is
// true, so it also reads as full before generation.
bool PlaneTransformsGridGenerator::GetIsFull() const {
    for (const InnerCell& cell : _innerCells) {
        if (!cell.IsBlocked && cell.GetIsEmpty()) {
            return false;
        }
    }
    return true;
}

void PlaneTransformsGridGenerator::UnlockCellsInCount(int count) {
    // The number of open cells equals the index of the first blocked one only while the open cells
    // form an unbroken run at the front, as GenerateGrid leaves them. With 50 of 100 open,
    // unlocking 10 frees indexes 50 to 59. Blocking a cell inside that run through SetIsBlocked
    // would make this start too early.
    size_t index = static_cast<size_t>(GetUnlockedCellsCount());
    for (int unlocked = 0; unlocked < count && index < _innerCells.size(); ++unlocked, ++index) {
        _innerCells[index].IsBlocked = false;
    }
}

} // namespace Rampart::Core::Grid
