/*
 * At start, builds the corner texture with the shared MakeCornerGradient and wraps it in a sprite
 * for the image. The colours are read only then, so later changes to the fields leave the picture
 * as it is.
 */
#include "core/colors/GradientColorizeSprite.h"

#include "core/colors/GradientColorize.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace Rampart::Core::Colors {

void GradientColorizeSprite::Start() {
    _texture2d = MakeCornerGradient(LeftDownColor, LeftUpColor, RightDownColor, RightUpColor);
    Engine::Image* image = BackgroundImage.Get();
    // The texture is already stored by now, so Texture() works without an image.
    if (!image) {
        Engine::ContractFailed("GradientColorizeSprite on '{}': no BackgroundImage to show the gradient in",
                               GetSceneObject().Name());
        return;
    }
    // The whole texture: the one-pixel rect of the original build showed a single corner.
    image->SetSprite(Engine::Sprite::Create(_texture2d, Engine::Rect(0.0f, 0.0f, 2.0f, 2.0f), {0.0f, 0.0f}));
}

} // namespace Rampart::Core::Colors
