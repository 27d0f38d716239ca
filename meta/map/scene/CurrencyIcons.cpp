#include "meta/map/scene/CurrencyIcons.h"

#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Core::ProgressionMap {

void CurrencyIcons::Show(Meta::Economic::Currencies::CurrencyType type) const {
    using Meta::Economic::Currencies::CurrencyType;
    if (type != CurrencyType::Money && type != CurrencyType::Gems && type != CurrencyType::Stars) {
        return;
    }
    const auto set = [](const Engine::Ref<Engine::SceneObject>& icon, bool on) {
        if (Engine::SceneObject* object = icon.Get()) {
            object->SetActive(on);
        }
    };
    set(Money, type == CurrencyType::Money);
    set(Gems, type == CurrencyType::Gems);
    set(Stars, type == CurrencyType::Stars);
}

} // namespace Corvane::Rampart::Core::ProgressionMap
