#pragma once
// `BuffWidget`: the icon of one buff in the world, which flies from a shot crate to the
// tower (TowerBuffEffects.h) and stays where it lands until the effects clear it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace Rampart::Battle::Buffs {

struct BuffConfig;

class BuffWidget final : public Engine::Behaviour {
public:
    // Set in the template.
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

    // Shows the configuration's icon: the sprite registered under its Icon path (none
    // when nothing is registered there).
    void Init(const BuffConfig& config);
    // The icon path shown; empty before Init.
    const std::string& Icon() const { return _icon; }

    std::string TypeName() const override { return "BuffWidget"; }

private:
    std::string _icon;
};

} // namespace Rampart::Battle::Buffs
