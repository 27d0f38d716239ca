#pragma once
// `ComponentExtensions`: helpers over collections of components.

#include "core/extensions/ItemAccess.h"
#include "engine/objects/SceneObject.h"

#include <ranges>

namespace Rampart::Core::Extensions {

class ComponentExtensions {
public:
    // The first component (pointer or Ref) whose scene object is active in the
    // hierarchy; null when there is none. Null and dead entries are skipped.
    template <std::ranges::input_range Range>
    static Detail::PointeeOf<Range>* GetSingleActive(Range&& components) {
        for (auto&& element : components) {
            auto* component = Detail::ItemPointer(element);
            if (component != nullptr && component->GetSceneObject().ActiveInHierarchy()) {
                return component;
            }
        }
        return nullptr;
    }
};

} // namespace Rampart::Core::Extensions
