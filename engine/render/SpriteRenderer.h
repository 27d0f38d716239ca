#pragma once
// `SpriteRenderer`: draws a sprite in the world, tinted by a colour, facing along the
// object's -z as a quad does; world-space icons (buff badges) use it.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { _sprite = std::move(sprite); }

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    // The sprite's bounds carried into world space; no size without a sprite.
    Engine::Bounds Bounds() const override;

    std::string TypeName() const override { return "SpriteRenderer"; }

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Engine
