/*
 * Puts a buff's icon on the sprite renderer; the path is kept even without a renderer, and an
 * empty path clears the sprite.
 */
#include "battle/buffs/BuffWidget.h"

#include "battle/buffs/BuffConfig.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace Rampart::Battle::Buffs {

void BuffWidget::Init(const BuffConfig& config) {
    _icon = config.Icon;
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetSprite(config.Icon.empty() ? nullptr : Engine::Resources::Load<Engine::Sprite>(config.Icon));
    }
}

} // namespace Rampart::Battle::Buffs
