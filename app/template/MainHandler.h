#pragma once
// `MainHandler`: an object kept alive across scene loads, one per run. A later copy
// (the scene loaded again) finds the first one and destroys its own object.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Template {

class MainHandler : public Engine::Behaviour {
public:
    static MainHandler* Instance() { return _instance.Get(); }

    void Awake() override;

    std::string TypeName() const override { return "MainHandler"; }

private:
    inline static Engine::Ref<MainHandler> _instance;
};

} // namespace Rampart::App::Template
