#pragma once
// `UnlockableVisualData`: a visual variant the player unlocks. Its lock and progress
// live in the save system under keys made from `ID`; the variant in progress is one
// value shared by every unlockable variant. The lock is kept as the text "True" or
// "False"; before anything is saved it is `IsLockedAtStart` (written on first read).

#include "app/visuals/VisualData.h"
#include "engine/json/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Rampart::App::Visuals {

class UnlockableVisualData : public VisualData {
public:
    static constexpr std::string_view CurrentSelectedIDKey = "STATIC_Selected_ID_InProgress";
    static constexpr std::string_view ProgressKeyPrefix = "PROGRESS_SELECTED_";
    static constexpr std::string_view LockedKeySuffix = "_locked";

    std::string ID;
    bool IsLockedAtStart = false;
    // Levels needed to unlock it; read by the meta screens.
    int levelsToUnlock = 8;
    // Resource paths of its icon and of its background in the user interface.
    std::string sprite;
    std::string spriteBackground;

    std::string CurrentSelectedID() const;
    void SetCurrentSelectedID(std::string_view id) const;
    int Progress() const;
    void SetProgress(int progress) const;
    bool IsLocked() const;
    void SetIsLocked(bool locked) const;

    static constexpr auto Fields() {
        return std::tuple_cat(
            VisualData::Fields(),
            std::make_tuple(Engine::Field("ID", &UnlockableVisualData::ID),
                            Engine::Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart),
                            Engine::Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock),
                            Engine::Field("sprite", &UnlockableVisualData::sprite),
                            Engine::Field("spriteBackground", &UnlockableVisualData::spriteBackground)));
    }

private:
    std::string LockedKey() const { return ID + std::string(LockedKeySuffix); }
};

} // namespace Rampart::App::Visuals
