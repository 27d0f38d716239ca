/*
 * Answers questions about open scenes by asking the scene manager anew on each call, keeping
 * nothing itself.
 */
#include "app/loading/SceneExtensions.h"

#include "engine/scenes/SceneManager.h"

namespace Rampart::App::Loading {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the same characters, so it is good only as long as the text passed in. Text
// of white space alone comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool SceneExtensions::IsSceneLoaded(int buildIndex) {
    return Engine::SceneManager::Get().GetSceneByBuildIndex(buildIndex) != nullptr;
}

bool SceneExtensions::IsSceneLoaded(std::string_view sceneName) {
    return Engine::SceneManager::Get().GetSceneByName(sceneName) != nullptr;
}

Engine::Scene* SceneExtensions::HasSceneBeginningWith(std::string_view sceneName) {
    const Engine::SceneManager& scenes = Engine::SceneManager::Get();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        Engine::Scene& scene = scenes.GetSceneAt(index);
        // Only the scene's name is trimmed, not the prefix: " Level3" matches "Level". Case
        // counts, and an empty prefix matches the first scene.
        if (Trimmed(scene.Name()).starts_with(sceneName)) {
            return &scene;
        }
    }
    return nullptr;
}

} // namespace Rampart::App::Loading
