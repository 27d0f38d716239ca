#pragma once
// `SpawnBlueprintAction`: makes a copy of a template at the action's world position and
// rotation; optionally a child of the action's object (keeping its world placement) and
// optionally destroyed after `TemporaryLifespan` seconds of scaled game time.

#include "core/triggers/ActionBase.h"
#include "engine/scenes/TemplateRegistry.h"

namespace Rampart::Core::Triggers {

class SpawnBlueprintAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Template Blueprint;
    bool AttachToSelf = false;
    bool IsTemporary = false;
    float TemporaryLifespan = 0.0f; // seconds

    // An unset or unknown template is logged and nothing is made.
    void Fire() override;

    std::string TypeName() const override { return "SpawnBlueprintAction"; }
};

} // namespace Rampart::Core::Triggers
