#pragma once
// `DebugAction`: says on the log that it fired, naming its object.

#include "core/triggers/ActionBase.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Triggers {

class DebugAction : public ActionBase {
public:
    void Fire() override { Engine::Log::Info("Action is firing on " + GetSceneObject().Name()); }

    std::string TypeName() const override { return "DebugAction"; }
};

} // namespace Rampart::Core::Triggers
