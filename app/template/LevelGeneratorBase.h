#pragma once
// `LevelGeneratorBase`: one generator of the template level manager's list, which
// builds its part of a level from the level's data and takes it down again. Only
// LevelManager::Generate calls these.

#include "app/levels/LevelDataBase.h"
#include "engine/objects/Behaviour.h"

#include <memory>

namespace Rampart::App::Template {

class LevelGeneratorBase : public Engine::Behaviour {
public:
    // Throws std::invalid_argument when the data is not of the generator's kind.
    virtual void Generate(const std::shared_ptr<Levels::LevelDataBase>& data) = 0;
    virtual void CleanUp() = 0;

protected:
    LevelGeneratorBase() = default;
};

} // namespace Rampart::App::Template
