#pragma once
// `CurrencyIcons`: the three currency icons a map view carries, one of them shown at a
// time: the purchase button, the building's income label and its gain effect share it.

#include "engine/objects/Ref.h"
#include "meta/currency/CurrencyType.h"

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::ProgressionMap {

struct CurrencyIcons {
    Engine::Ref<Engine::SceneObject> Money;
    Engine::Ref<Engine::SceneObject> Gems;
    Engine::Ref<Engine::SceneObject> Stars;

    // The icon of `type` on, the other two off; a type with no icon of its own leaves
    // them as they are. Missing icons are passed over.
    void Show(Meta::Economic::Currencies::CurrencyType type) const;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
