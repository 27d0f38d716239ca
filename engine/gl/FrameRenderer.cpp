/*
 * Puts a frame together from the scene and interface renderers, and lets their shared texture
 * cache collect once both have drawn.
 */
#include "engine/gl/FrameRenderer.h"

#include "engine/gl/Gl.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/GlUiRenderer.h"

namespace Engine {

// _textures is declared first, so it exists before the renderers take its raw pointer and is
// destroyed after them.
FrameRenderer::FrameRenderer()
    : _textures(std::make_unique<GlTextures>()), _scene(std::make_unique<GlSceneRenderer>(_textures.get())),
      _ui(std::make_unique<GlUiRenderer>(_textures.get())) {}

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// declares them.
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::IsValid() const {
    return _scene->IsValid() && _ui->IsValid();
}

void FrameRenderer::Draw(int drawableWidth, int drawableHeight, PictureRect picture) {
    if (picture.Width <= 0 || picture.Height <= 0 || drawableWidth <= 0 || drawableHeight <= 0) {
        return;
    }
    // The bars: the whole drawable area black, then the picture drawn over its part.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear obeys the scissor test, not the viewport; a scissor left on would keep the bars from
    // being cleared.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    GlUiRenderer& ui = *_ui;
    _scene->Render(picture, [&ui](const Camera& camera, const Matrix4x4& viewProjection) {
        ui.RenderWorldCanvases(camera, viewProjection);
    });
    ui.RenderScreenCanvases(picture);
    _textures->Collect();
}

} // namespace Engine
