#pragma once
// `PrimitiveMeshes`: the phone engine's built-in shapes, built in code with its
// sizes, so that scales chosen there give the same sizes here:
//   Cube      1 × 1 × 1 box, 24 vertices (4 per face, hard edges), 12 triangles
//   Sphere    diameter 1, 24 segments round × 16 from pole to pole
//   Capsule   diameter 1, height 2 (two half-spheres on a cylinder of length 1)
//   Cylinder  diameter 1, height 2, flat caps with hard edges
//   Plane     10 × 10 in x-z facing up, 10 × 10 cells (121 vertices)
//   Quad      1 × 1 in x-y facing -z (towards a camera in front of it)
// All are centred on the origin, carry normals and texture coordinates, and wind
// their front faces outwards.
//
// `Shared` hands out one mesh per shape for the whole run (what `CreatePrimitive`
// puts in its filters): treat it as read-only, or take `MeshFilter::GetMesh`'s copy.

#include <memory>
#include <string_view>

namespace Engine {

class Material;
class Mesh;
class SceneObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMeshes {
public:
    // A new mesh of the shape, named after it ("Cube").
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // The run's one mesh of the shape, built on first use.
    static std::shared_ptr<Mesh> Shared(PrimitiveType type);
    static std::string_view NameOf(PrimitiveType type);

    // The white material that primitives start with, one for the run.
    static std::shared_ptr<Material> DefaultMaterial();

    // A new scene object named after the shape (in the scene a builder fills, else
    // under `parent`, else at the root of the active scene) with a mesh filter of the
    // shared mesh and a mesh renderer of the default material. It has no collider:
    // physics adds its own when it needs one.
    static SceneObject& CreatePrimitive(PrimitiveType type, SceneObject* parent = nullptr);
};

} // namespace Engine
