#pragma once
// `FrameRenderer`: one drawn frame of the game in the window: the letterbox bars
// cleared black, then, inside the picture, the world as every camera sees it (with
// the world-space interface between its opaque and transparent parts) and the
// screen-space interface over it. Developer tools (ImGui) draw after it; the window
// swaps after them.
//
// The scene and interface backends share one texture cache, so a sprite used in both
// is uploaded once. Needs the window's OpenGL context current on the calling thread.

#include "engine/render/PictureRect.h"

#include <memory>

namespace Engine {

class GlSceneRenderer;
class GlTextures;
class GlUiRenderer;

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // False when a shader failed to build (logged): the game still runs, drawing what
    // it can.
    bool IsValid() const;

    // Draws the frame into the back buffer: `drawableWidth` × `drawableHeight` is the
    // whole drawable area, `picture` the part the game fills. An empty picture (a
    // minimised window) draws nothing.
    void Draw(int drawableWidth, int drawableHeight, PictureRect picture);

    GlUiRenderer& Ui() { return *_ui; }

private:
    std::unique_ptr<GlTextures> _textures;
    std::unique_ptr<GlSceneRenderer> _scene;
    std::unique_ptr<GlUiRenderer> _ui;
};

} // namespace Engine
