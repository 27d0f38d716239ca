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

// The member's name, for messages; "(unknown)" for a value the enumeration does not name.
constexpr const char* LevelStageName(LevelStage stage) {
    switch (stage) {
    case LevelStage::None:
        return "None";
    case LevelStage::Constructor:
        return "Constructor";
    case LevelStage::Fight:
        return "Fight";
    case LevelStage::Transition:
        return "Transition";
    case LevelStage::AfterFight:
        return "AfterFight";
    }
    return "(unknown)";
}
