#pragma once
// `TutorialSettings`: the tutorial's switches and timings, and the buff that keeps the
// tower alive in the first playable fight.

#include "engine/input/KeyCode.h"
#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::App::Config {

struct TutorialSettings {
    // The tutorial runs only when this is on.
    bool ShowTutor = false;
    int NeedClickForShowArrow = 1;
    // Seconds without input before a hint shows.
    float InactionTimeForTutor = 1.0f;
    bool ShowInfiniteHand = false;
    bool ShowCursorHand = false;
    // The key that toggles the cursor hand; None: no key does.
    Engine::KeyCode KeyCursorHand = Engine::KeyCode::None;
    // The path of a buff asset (resources/Buffs/) the level gives the tower when the
    // first playable fight starts; empty for none. A path, not the asset: the buffs are
    // a later layer's, which loads it.
    std::string ImmortalBuff = "Buffs/Immortal";

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("ShowTutor", &TutorialSettings::ShowTutor),
            Engine::Field("NeedClickForShowArrow", &TutorialSettings::NeedClickForShowArrow),
            Engine::Field("InactionTimeForTutor", &TutorialSettings::InactionTimeForTutor),
            Engine::Field("ShowInfiniteHand", &TutorialSettings::ShowInfiniteHand),
            Engine::Field("ShowCursorHand", &TutorialSettings::ShowCursorHand),
            Engine::Field("KeyCursorHand", &TutorialSettings::KeyCursorHand),
            Engine::Field("ImmortalBuff", &TutorialSettings::ImmortalBuff));
    }
};

} // namespace Rampart::App::Config
