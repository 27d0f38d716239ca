#pragma once
// `FindInLoadedScenes<T>`: the components of every loaded scene that implement T (an
// interface of the build stage's views, such as the shop strip's IShopView), in scene
// and hierarchy order, inactive ones included. The interface scene loads before any
// level, so a level's build stage finds its views there. They are returned by
// reference and found before any of them is started: starting a view may make objects.

#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <vector>

namespace Corvane::Rampart::Core::Constructor {

template <class T>
std::vector<Engine::Ref<Engine::Component>> FindInLoadedScenes() {
    std::vector<Engine::Ref<Engine::Component>> views;
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    std::vector<Engine::SceneObject*> roots;
    std::vector<T*> found;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        roots.clear();
        scenes.GetSceneAt(i).GetRootObjects(roots);
        for (const Engine::SceneObject* root : roots) {
            found.clear();
            root->GetComponentsInChildren(found, true);
            for (T* view : found) {
                views.emplace_back(dynamic_cast<Engine::Component*>(view));
            }
        }
    }
    return views;
}

} // namespace Corvane::Rampart::Core::Constructor
