#pragma once
// The raider's template (see EnemyTemplates.h), for the registration there.

#include <memory>

namespace Engine {
class AnimatorController;
class SceneObject;
} // namespace Engine

namespace Rampart::Combat::Enemies {

// "Animators/Marauder"; throws ConfigError when it is missing, JsonError when broken.
std::shared_ptr<const Engine::AnimatorController> LoadMarauderAnimator();
Engine::SceneObject& BuildMarauder(const std::shared_ptr<const Engine::AnimatorController>& animator);

} // namespace Rampart::Combat::Enemies
