#pragma once
// The stages a level goes through: the build stage, the transition to the fight, the
// fight and the time after it. The values are stored by scenes and events.

enum class LevelStage : int {
    None = 0,
    Constructor = 1,
    Fight = 2,
    Transition = 3,
    AfterFight = 4,
};
