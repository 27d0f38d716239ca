#pragma once
// Lookups of scene objects by name across the loaded scenes, for code that has a
// name and not a reference (the singleton container, editor-style wiring).
//
// Uses the scene manager's list of loaded scenes and the persistent scene; walks
// the trees only, never changes them.

#include <string_view>

namespace Engine {

class SceneObject;

class SceneQueries {
public:
    // The first object active in the hierarchy that `path` names, or null.
    // "Name" is an object of that name at any depth; "A/B" is a B that is a direct
    // child of an A at any depth; a leading '/' anchors the first name at a root
    // ("/Singletons" is a root object named "Singletons"). Scenes are searched in
    // load order, the persistent scene last, each depth first. An empty path or an
    // empty name between slashes names nothing. The pointer is valid for the
    // current call only.
    static SceneObject* Find(std::string_view path);
};

} // namespace Engine
