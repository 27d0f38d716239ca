#include "engine/objects/SceneQueries.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Engine {
namespace {

// The name at the front of `path` (up to the next '/'), and the rest after it.
std::string_view TakeName(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return name;
}

// `object` if it carries the first name of `path` and the rest of the path runs
// down through its active children; null otherwise.
SceneObject* MatchDown(SceneObject& object, std::string_view path) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    std::string_view name = TakeName(path);
    if (name.empty() || object.Name() != name) {
        return nullptr;
    }
    if (path.empty()) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = MatchDown(object.Child(i), path)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* FindInScene(const Scene& scene, std::string_view path, bool anchored) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        SceneObject& root = scene.Root(i);
        if (anchored) {
            if (SceneObject* found = MatchDown(root, path)) {
                return found;
            }
            continue;
        }
        SceneObject* found = nullptr;
        root.VisitHierarchy(
            [&found, path](SceneObject& object) {
                found = MatchDown(object, path);
                return found == nullptr;
            },
            false);
        if (found) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* SceneQueries::Find(std::string_view path) {
    bool anchored = !path.empty() && path.front() == '/';
    if (anchored) {
        path.remove_prefix(1);
    }
    // A trailing slash would name an empty child.
    if (path.empty() || path.back() == '/') {
        return nullptr;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (SceneObject* found = FindInScene(scenes.GetSceneAt(i), path, anchored)) {
            return found;
        }
    }
    return FindInScene(scenes.PersistentScene(), path, anchored);
}

} // namespace Engine
