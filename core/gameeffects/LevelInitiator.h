#pragma once
// `LevelInitiator`: starts the level of a level scene that is opened on its own (a
// scene played straight from the editor, without the level loader), with the extension
// data set on it and no tutorial data.

#include "engine/objects/Behaviour.h"

#include <memory>
#include <string>

namespace Rampart::App::Levels {
class ILevelExtensionData;
}

namespace Rampart::Core::GameEffects {

class LevelInitiator : public Engine::Behaviour {
public:
    // Set in the editor: the level's fight extension; empty for none.
    std::shared_ptr<App::Levels::ILevelExtensionData> _extensionData;

    // Starts the Level on this object. Without one, nothing (logged).
    void Start() override;

    std::string TypeName() const override { return "LevelInitiator"; }
};

} // namespace Rampart::Core::GameEffects
