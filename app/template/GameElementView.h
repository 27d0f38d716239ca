#pragma once
// `GameElementView`: the look of a runner track piece: its background renderer and the
// piece it shows, found on its own object when it wakes.

#include "app/template/GameElement.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Rampart::App::Template {

class GameElementView final : public Engine::Behaviour {
public:
    // Both are null while unset or gone.
    Engine::Renderer* Background() const { return _background.Get(); }
    GameElement* Element() const { return _element.Get(); }

    void SetBackground(Engine::Renderer* background) { _background = background; }

    void Awake() override;

    std::string TypeName() const override { return "GameElementView"; }

private:
    Engine::Ref<Engine::Renderer> _background;
    Engine::Ref<GameElement> _element;
};

} // namespace Rampart::App::Template
