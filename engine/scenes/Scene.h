#pragma once
// `Scene`: a set of root objects that load and unload together. A scene is built
// by a builder function registered with the scene manager under a name and a build
// index; the manager owns the loaded scenes, the scene owns its root objects.
// A `Scene&` is valid while the scene is loaded; keep its handle (or name) across
// frames and look it up again.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // -1 for scenes that are not in the build (the persistent scene).
    int BuildIndex() const { return _buildIndex; }
    // Unique for the run; never reused by a later load.
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }

    int RootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject& Root(int index) const { return *_roots[static_cast<size_t>(index)]; }
    // Appends the root objects in order.
    void GetRootObjects(std::vector<SceneObject*>& out) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace Engine
