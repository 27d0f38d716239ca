#pragma once
// `GlSceneRenderer`: draws the world as every enabled camera sees it, into the
// picture's viewport, once a frame. Cameras go in depth order, the main camera's
// overlay stack right after it. For each: clear as its flags say (Skybox: the sky
// material's colour, the camera's own else the scene's, else the background colour;
// SolidColor: the background colour; Depth: depth only; Nothing: nothing), then the
// opaque renderers front to back with depth writes, then the world-space interface
// (drawn by the UI backend through the callback), then the transparent renderers
// back to front, blended, without depth writes. After the last camera each renderer
// learns whether any camera drew it.
//
// Meshes, sprites, particles and lines all go through one shader (SceneShaders.h).
// Faces are drawn from both sides: particles, sprites and strips face the camera
// whichever way they were built, and a closed mesh hides its back faces by depth.
//
// Needs the window's OpenGL context current on the calling thread. OpenGL stays in
// the .cpp, so display tests may include this header.

#include "engine/math/Matrix4x4.h"
#include "engine/render/PictureRect.h"

#include <functional>
#include <memory>

namespace Engine {

class Camera;
class GlTextures;

class GlSceneRenderer {
public:
    using WorldUiDrawer = std::function<void(const Camera& camera, const Matrix4x4& viewProjection)>;

    // Uses `textures` when given (shared with the UI backend), else a cache of its own.
    explicit GlSceneRenderer(GlTextures* textures = nullptr);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // False when the shader failed to build (logged); Render then only clears.
    bool IsValid() const;

    void Render(PictureRect viewport, const WorldUiDrawer& drawWorldUi);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
