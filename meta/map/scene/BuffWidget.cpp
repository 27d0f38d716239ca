/*
 * Turns a buff's configuration into what its map widget shows, a badge sprite and a short label,
 * leaving either one alone when its editor reference is empty.
 */
#include "meta/map/scene/BuffWidget.h"

#include "battle/buffs/BuffConfig.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvane::Rampart::Core::ProgressionMap::UI {

std::string BuffWidget::BuffLabel(const ::Rampart::Battle::Buffs::BuffConfig& buff) {
    using ::Rampart::Battle::Buffs::BuffType;
    switch (buff.BuffType) {
    case BuffType::LvlUp:
        return "Level up";
    case BuffType::SpeedUp:
        return "Speed up";
    case BuffType::DamageUp:
        return "Damage up";
    case BuffType::InstantHP:
        return "Repair";
    case BuffType::Immortal:
        return "Shield";
    case BuffType::HpUp:
        return "Health up";
    case BuffType::RewardForWin:
        return "Win bonus";
    }
    // Every case above returns, so only a kind without a case gets here and shows the name from
    // its configuration.
    return buff.Name;
}

void BuffWidget::SetBuffInfo(const ::Rampart::Battle::Buffs::BuffConfig& buff) {
    if (Engine::Image* image = _image.Get()) {
        // A load that finds nothing leaves the image as it was, and the label below is still set.
        if (auto sprite = Engine::Resources::Load<Engine::Sprite>(buff.Icon)) {
            image->SetSprite(std::move(sprite));
        }
    }
    if (Engine::Text* text = _buffInfo.Get()) {
        text->SetText(BuffLabel(buff));
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap::UI
