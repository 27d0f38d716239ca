#pragma once
// The payload of AnalyticEvent::Progression: the first-time-user steps. The values are
// reported as they are and are not consecutive (PlayerMergedGunsFirstLevel is 99), so
// nothing may index a table by them.

enum class ProgressionEvents : int {
    None = 0,
    EnterInGame = 1,
    FirstModulePlaced = 2,
    ShowTutorForPlaceSecondModule = 3,
    SecondModulePlaced = 4,
    ShowStartFightButton = 5,
    PlayerMergedGunsFirstLevel = 99,
};
