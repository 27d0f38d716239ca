/*
 * Computes a sprite's world box through `LocalToWorld`, or a zero-size box at the object's
 * position without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/Sprite.h"

namespace Engine {

Engine::Bounds SpriteRenderer::Bounds() const {
    if (!_sprite) {
        return {GetTransform().Position(), Vector3::Zero()};
    }
    return LocalToWorld(_sprite->Bounds());
}

} // namespace Engine
