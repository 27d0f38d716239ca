#pragma once
// `TutorialSettings`: the tutorial's switches and timings. The buff given during the
// first fight joins the record with the buff configurations.

#include "engine/input/KeyCode.h"
#include "engine/json/Field.h"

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

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("ShowTutor", &TutorialSettings::ShowTutor),
            Engine::Field("NeedClickForShowArrow", &TutorialSettings::NeedClickForShowArrow),
            Engine::Field("InactionTimeForTutor", &TutorialSettings::InactionTimeForTutor),
            Engine::Field("ShowInfiniteHand", &TutorialSettings::ShowInfiniteHand),
            Engine::Field("ShowCursorHand", &TutorialSettings::ShowCursorHand),
            Engine::Field("KeyCursorHand", &TutorialSettings::KeyCursorHand));
    }
};

} // namespace Rampart::App::Config
