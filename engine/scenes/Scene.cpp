/*
 * Creates and destroys scenes where SceneObject is a complete type, as deleting the owned roots
 * requires, and lists those roots.
 */
#include "engine/scenes/Scene.h"

#include "engine/objects/SceneObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

Scene::~Scene() = default;

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    for (const auto& root : _roots) {
        out.push_back(root.get());
    }
}

} // namespace Engine
