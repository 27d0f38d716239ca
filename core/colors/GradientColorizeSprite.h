#pragma once
// `GradientColorizeSprite`: `GradientColorize` for a sprite image; the gradient
// texture is shown through a sprite of its 2 × 2 pixels with the pivot at the
// lower-left corner.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>

namespace Engine {
class Image;
class Texture2D;
} // namespace Engine

namespace Rampart::Core::Colors {

class GradientColorizeSprite final : public Engine::Behaviour {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Color LeftDownColor = Engine::Color::White();
    Engine::Color LeftUpColor = Engine::Color::White();
    Engine::Color RightDownColor = Engine::Color::White();
    Engine::Color RightUpColor = Engine::Color::White();

    // Null until start.
    const std::shared_ptr<Engine::Texture2D>& Texture() const { return _texture2d; }

    // Without an image the texture is still made; showing it is a broken contract.
    void Start() override;

    std::string TypeName() const override { return "GradientColorizeSprite"; }

private:
    std::shared_ptr<Engine::Texture2D> _texture2d;
};

} // namespace Rampart::Core::Colors
