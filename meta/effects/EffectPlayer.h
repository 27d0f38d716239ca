#pragma once
// Effects shown where something happens (a spark where a shot strikes a shield, smoke
// on a module losing health). A fight shows many of them a second, so a scene pools
// each such template under the template's own name and the copies come from there;
// without a pool (tests, a scene that made none) a new copy is made instead.
//
// Uses the keyed pools and the pooled effect of this folder. Main thread only; a warm
// pool hands out its copies without allocating.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Rampart::Meta::Effects {

// A pool of `count` copies of `effect` under `parent`, keyed by the template's name.
// The template's root must carry an EffectHandler. A name whose live pool exists is
// left to that pool.
void CreateEffectPool(Engine::SceneObject& parent, const Engine::Template& effect, int count);

// Shows the template named `effect` at `position`, turned by `rotation`: from its pool
// when there is one, else a new copy. A root with an EffectHandler plays and goes back to
// its pool (or away) after its lifetime; a template without one is only placed. Throws
// what instantiating an unknown template throws. By name, so that a pooled effect needs
// no template record (and no string) made per hit.
Engine::SceneObject& PlayEffect(std::string_view effect, Engine::Vector3 position, Engine::Quaternion rotation);

} // namespace Rampart::Meta::Effects
