#pragma once
// `TimeControl`: the game's time scale while an advertisement is on screen: stopped
// (0), or back to normal (1).

namespace Rampart::App::Ads {

class TimeControl {
public:
    TimeControl() = delete;

    static void StopTime();
    static void NormalTime();
};

} // namespace Rampart::App::Ads
