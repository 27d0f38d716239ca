#pragma once
// Queries over the loaded scenes that the loading operations use to decide what is
// already open. The answers are valid for the current call only: keep a scene's
// handle, not the reference, across frames.

#include "engine/objects/SceneObject.h"
#include "engine/scenes/Scene.h"

#include <string_view>
#include <vector>

namespace Rampart::App::Loading {

class SceneExtensions {
public:
    SceneExtensions() = delete;

    // True when a loaded scene has that build index.
    static bool IsSceneLoaded(int buildIndex);
    // True when a loaded scene's name equals the text exactly.
    static bool IsSceneLoaded(std::string_view sceneName);

    // The first loaded scene, in load order, whose name with surrounding white space
    // removed begins with `sceneName`; null when there is none.
    static Engine::Scene* HasSceneBeginningWith(std::string_view sceneName);

    // The first component of type T on the scene's root objects, in root order, or null.
    template <class T>
    static T* GetRoot(const Engine::Scene& scene) {
        for (int index = 0; index < scene.RootCount(); ++index) {
            if (T* component = scene.Root(index).GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }
};

} // namespace Rampart::App::Loading
