/*
 * Reads and writes a variant's selection, progress and lock directly in the save. Nothing is
 * cached in the object, which is why even the setters are const. The selection key does not
 * contain the ID, while the progress key ends with it, so changing an ID loses sight of the
 * progress saved under the old one.
 */
#include "app/visuals/UnlockableVisualData.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"

namespace Rampart::App::Visuals {

using Saving::SaveSystem;

namespace {
// IsLocked has to recognise these exact texts when it reads them back.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
} // namespace

std::string UnlockableVisualData::CurrentSelectedID() const {
    return SaveSystem::Load(CurrentSelectedIDKey, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(std::string_view id) const {
    SaveSystem::Save(CurrentSelectedIDKey, std::string(id));
}

int UnlockableVisualData::Progress() const {
    return SaveSystem::Load(std::string(ProgressKeyPrefix) + ID, 0);
}

void UnlockableVisualData::SetProgress(int progress) const {
    SaveSystem::Save(std::string(ProgressKeyPrefix) + ID, progress);
}

bool UnlockableVisualData::IsLocked() const {
    const std::string key = LockedKey();
    if (!SaveSystem::HasKey(key)) {
        // The first query stores the starting state, so changing IsLockedAtStart later does not
        // affect a save that already has the key.
        SaveSystem::Save(key, BoolText(IsLockedAtStart));
    }
    const std::string text = SaveSystem::Load(key, BoolText(IsLockedAtStart));
    // Read back as a boolean, ignoring case as the text forms do; anything else keeps
    // the variant as it starts rather than unlocking it by accident.
    if (text == "True" || text == "true" || text == "TRUE") {
        return true;
    }
    if (text == "False" || text == "false" || text == "FALSE") {
        return false;
    }
    Engine::Log::Warning("Saved \"{}\" is \"{}\", not True or False; it reads as {}", key, text,
                         BoolText(IsLockedAtStart));
    return IsLockedAtStart;
}

void UnlockableVisualData::SetIsLocked(bool locked) const {
    SaveSystem::Save(LockedKey(), BoolText(locked));
}

} // namespace Rampart::App::Visuals
