#pragma once
// `DrawList`: what each camera draws in a frame, worked out without OpenGL so that
// culling and ordering are tested headless. A frame goes:
//   BeginFrame()            gathers every renderer of the loaded scenes (in load
//                           order, the persistent scene last, each depth first)
//   BuildFor(camera) …      per camera: the renderers it draws, opaque ones front to
//                           back, then transparent ones back to front
//   EndFrame()              sets each renderer's visibility to whether any camera
//                           drew it (its listeners hear on change only)
// A camera draws a renderer that is enabled on an active object, whose layer is in
// the camera's culling mask and whose world box meets the camera's frustum. A
// renderer is transparent when any of its materials (or a sprite's tint, or a line's
// colours) has alpha below 1; particles always blend.
//
// `CollectCameras` gives the cameras of a frame in drawing order. The lists keep
// their storage between frames, so a warm frame allocates nothing. The pointers are
// valid until the scene changes: use them within the frame only.

#include "engine/math/Matrix4x4.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

class DrawList {
public:
    // Every enabled camera by depth (ties in load order), the main camera's overlay
    // stack right after it in stack order (its members are not drawn elsewhere).
    // Fills `out` after clearing it.
    static void CollectCameras(std::vector<Camera*>& out);

    void BeginFrame();
    void BuildFor(const Camera& camera);
    void EndFrame();

    // What the last BuildFor chose.
    std::span<Renderer* const> Opaque() const { return _opaque; }
    std::span<Renderer* const> Transparent() const { return _transparent; }
    // Projection × view of the last BuildFor's camera.
    const Matrix4x4& ViewProjection() const { return _viewProjection; }

    static bool IsTransparent(Renderer& renderer);

private:
    struct Candidate {
        Renderer* Item = nullptr;
        float Depth = 0.0f;
        int Order = 0;
    };

    static void SortInto(std::vector<Candidate>& candidates, std::vector<Renderer*>& out, bool backToFront);

    std::vector<Renderer*> _all;
    std::vector<uint8_t> _drawn;
    std::vector<Candidate> _opaqueCandidates;
    std::vector<Candidate> _transparentCandidates;
    std::vector<Renderer*> _opaque;
    std::vector<Renderer*> _transparent;
    Matrix4x4 _viewProjection;
};

} // namespace Engine
