/*
 * Reads and writes go straight to the save system under their keys; nothing is cached here. The
 * level number travels as text through FormatNumber and ParseDouble, and the attempt key is
 * rebuilt on each call from the level index.
 */
#include "app/template/GlobalParameters.h"

#include "app/saving/LarderSavingType.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelManager.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <cmath>
#include <optional>

namespace Rampart::App::Template {

using Saving::SaveSystem;

int GlobalParameters::SkinID() {
    return SaveSystem::Load(SkinIDKey, 0);
}

void GlobalParameters::SetSkinID(int value) {
    SaveSystem::Save(SkinIDKey, value);
}

double GlobalParameters::DoubleLevelNumber() {
    const std::string text = SaveSystem::Load(DoubleLevelNumberKey, "1");
    const std::optional<double> value = Saving::ParseDouble(text);
    if (!value) {
        Engine::Log::Warning("Saved \"{}\" is \"{}\", not a number; it reads as 1", DoubleLevelNumberKey,
                             text);
        return 1.0;
    }
    return *value;
}

void GlobalParameters::SetDoubleLevelNumber(double value) {
    // Stops infinities and NaN before they become text; the value saved earlier stays.
    if (!std::isfinite(value)) {
        Engine::ContractFailed("GlobalParameters: \"{}\" cannot be saved as {}; give a finite number",
                               DoubleLevelNumberKey, value);
        return;
    }
    SaveSystem::Save(DoubleLevelNumberKey, Saving::FormatNumber(value));
}

std::string GlobalParameters::AttemptCountKey() {
    // With level index 4 the key is "ATTEMPT_COUNT_4"; a change of level between a read and a
    // write would switch counters.
    return std::string(AttemptCountKeyPrefix) + std::to_string(LevelManager::CurrentLevelIndex());
}

int GlobalParameters::AttemptCount() {
    return SaveSystem::Load(AttemptCountKey(), 0);
}

void GlobalParameters::SetAttemptCount(int value) {
    SaveSystem::Save(AttemptCountKey(), value);
}

} // namespace Rampart::App::Template
