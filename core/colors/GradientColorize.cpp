/*
 * Builds a 2 × 2 texture from four corner colours and, at start, shows it in a raw image. The
 * component keeps shared ownership of the texture it makes. The colour fields are read once, in
 * Start, so changing them later does not repaint the gradient.
 */
#include "core/colors/GradientColorize.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace Rampart::Core::Colors {

std::shared_ptr<Engine::Texture2D> MakeCornerGradient(Engine::Color leftDown, Engine::Color leftUp,
                                                      Engine::Color rightDown, Engine::Color rightUp) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    // Coordinates are column, then row counted upwards: (0, 1) is the upper left corner.
    texture->SetPixel(0, 0, leftDown);
    texture->SetPixel(0, 1, leftUp);
    texture->SetPixel(1, 0, rightDown);
    texture->SetPixel(1, 1, rightUp);
    // Repeat would blend the far corners into each edge.
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    // The smooth ramp comes entirely from this filtering; point sampling would show four flat
    // blocks.
    texture->SetFilter(Engine::FilterMode::Bilinear);
    texture->Apply();
    return texture;
}

void GradientColorize::Start() {
    _texture2d = MakeCornerGradient(LeftDownColor, LeftUpColor, RightDownColor, RightUpColor);
    Engine::RawImage* image = BackgroundRawImage.Get();
    if (!image) {
        Engine::ContractFailed("GradientColorize on '{}': no BackgroundRawImage to show the gradient in",
                               GetSceneObject().Name());
        return;
    }
    image->SetTexture(_texture2d);
}

} // namespace Rampart::Core::Colors
