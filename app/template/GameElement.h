#pragma once
// `GameElement`: one piece of a runner track. Its extent tells the track generator how
// far the next piece goes (z is the length along the track); its marker point is where
// the runner finishes when the piece is the finish piece.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::App::Template {

class GameElement final : public Engine::Behaviour {
public:
    // The marker point; null when none is set or it is gone.
    Engine::Transform* Point() const { return _point.Get(); }
    Engine::Vector3 Size() const { return _size; }

    // What the template builder sets. A negative extent would make the next piece overlap
    // this one and the track run backwards: refused, the extent stays.
    void SetPoint(Engine::Transform* point) { _point = point; }
    void SetSize(Engine::Vector3 size);

    std::string TypeName() const override { return "GameElement"; }

private:
    Engine::Ref<Engine::Transform> _point;
    Engine::Vector3 _size{10.0f, 20.0f, 10.0f};
};

} // namespace Rampart::App::Template
