#pragma once
// The headless engine with helpers for tween tests: objects to move, a component
// with a float to fade, and a journal of callbacks.

#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace RampartTests {

// Stands in for a canvas group or a material: one float behind a getter and a setter.
class Dial : public Engine::Behaviour {
public:
    float Level() const { return _level; }
    void SetLevel(float level) { _level = level; }

private:
    float _level = 0.0f;
};

class TweenFixture : public EngineFixture {
protected:
    // Frames of a quarter second add up exactly in binary, so times are exact.
    static constexpr float Quarter = 0.25f;

    Engine::Transform& MakeObject(const std::string& name = "Item") {
        return Engine::SceneObject::Create(name).GetTransform();
    }

    // A callback that writes `entry` into `calls`.
    static Engine::TweenCallback Note(std::vector<std::string>& calls, std::string entry) {
        return [&calls, entry = std::move(entry)] {
            calls.push_back(entry);
        };
    }

    std::vector<std::string> calls;
};

} // namespace RampartTests
