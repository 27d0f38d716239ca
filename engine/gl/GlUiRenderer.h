#pragma once
// `GlUiRenderer`: draws the interface's canvases. Screen-space canvases go over the
// whole picture after the world, in sorting order (ties in load order: scenes in
// load order, the persistent scene last); world-space canvases are drawn by each
// camera that sees their layer, inside the world pass, depth-tested against the
// world. Within a canvas, elements draw in hierarchy order (a parent before its
// children, siblings in order), each graphic in its rect's world corners, in its
// draw colour (canvas-group alpha folded in), clipped by every rect mask above it.
// Inactive objects and disabled graphics draw nothing.
//
// Texts are drawn one line at a time from the text rasterizer's cache, at the font
// size times the canvas's scale factor so that they stay sharp; their layout is kept
// while the text, its size, alignment and rect stay the same. Once warm, a frame
// allocates nothing.

#include "engine/math/Matrix4x4.h"
#include "engine/render/PictureRect.h"

#include <memory>

namespace Engine {

class Camera;
class GlTextures;
class TextRasterizer;

class GlUiRenderer {
public:
    // Uses `textures` when given (shared with the scene renderer), else its own.
    explicit GlUiRenderer(GlTextures* textures = nullptr);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // False when the shader failed to build (logged); nothing is drawn then.
    bool IsValid() const;

    // Every enabled root screen-space canvas, over `viewport` (the window's picture).
    // Call once a frame, after the world.
    void RenderScreenCanvases(PictureRect viewport);
    // The world-space canvases whose layer is in the camera's culling mask, through
    // `viewProjection`; the scene renderer calls this for each camera.
    void RenderWorldCanvases(const Camera& camera, const Matrix4x4& viewProjection);

    TextRasterizer& Texts();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
