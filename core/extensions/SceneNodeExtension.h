#pragma once
// `SceneNodeExtension`: helpers on a scene object: get-or-add of components, and
// moving an object with its descendants to a physics layer or a tag.

#include "engine/objects/SceneObject.h"

#include <cstdint>
#include <string>

namespace Rampart::Core::Extensions {

class SceneNodeExtension {
public:
    // The T on the object, or a new one added to it.
    template <class T>
    static T& GetOrAddComponent(Engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return *found;
        }
        return object.AddComponent<T>();
    }

    // The first T the engine's search of the object and its children finds (objects
    // active in the hierarchy only), or a new one added to the object itself.
    template <class T>
    static T& GetInChildrenOrAddComponent(Engine::SceneObject& object) {
        if (T* found = object.GetComponentInChildren<T>()) {
            return *found;
        }
        return object.AddComponent<T>();
    }

    // Sets the layer (0..31) of the object and, depth first, of every descendant. A
    // layer outside 0..31 is a broken contract: refused once, nothing changes.
    static void MoveToLayer(Engine::SceneObject& object, int layer);
    // Sets the tag of the object and, when needChildren is true, of every descendant.
    static void MoveToTag(Engine::SceneObject& object, const std::string& tag, bool needChildren);

    // Whether bit `layer` of the 32-bit mask is set; layer 31 counts like any other.
    static bool IsInLayerMask(const Engine::SceneObject& object, std::int32_t mask);
};

} // namespace Rampart::Core::Extensions
