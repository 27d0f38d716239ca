#pragma once
// `GradientColorize` and `GradientColorizeSprite`: paint a four-corner colour
// gradient into an interface image at start, as a 2 × 2 texture that the image's
// bilinear filtering stretches over its rect. Uses the engine's textures, sprites
// and UI images.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>

namespace Engine {
class RawImage;
class Texture2D;
} // namespace Engine

namespace Rampart::Core::Colors {

// The 2 × 2 clamped texture of four corner colours, applied.
std::shared_ptr<Engine::Texture2D> MakeCornerGradient(Engine::Color leftDown, Engine::Color leftUp,
                                                      Engine::Color rightDown, Engine::Color rightUp);

class GradientColorize final : public Engine::Behaviour {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::RawImage> BackgroundRawImage;
    Engine::Color LeftDownColor = Engine::Color::White();
    Engine::Color LeftUpColor = Engine::Color::White();
    Engine::Color RightDownColor = Engine::Color::White();
    Engine::Color RightUpColor = Engine::Color::White();

    // Null until start.
    const std::shared_ptr<Engine::Texture2D>& Texture() const { return _texture2d; }

    // Without a raw image the texture is still made; showing it is a broken contract.
    void Start() override;

    std::string TypeName() const override { return "GradientColorize"; }

private:
    std::shared_ptr<Engine::Texture2D> _texture2d;
};

} // namespace Rampart::Core::Colors
