/*
 * Records the wall clock at each save and measures the next run's absence from it. Init loads the
 * previous time into a static; Save writes newer times to the store only, so TimeAway keeps
 * measuring from the previous run.
 */
#include "app/session/LastSessionHandler.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Rampart::App::Session {

using Saving::SaveSystem;

SessionTime LastSessionHandler::FromTicks(std::int64_t ticks) {
    // Tick 0 becomes 621,355,968,000,000,000 ticks before 1970, which is 1 January of year 1.
    return SessionTime{Ticks{ticks - UnixEpochTicks}};
}

std::int64_t LastSessionHandler::ToTicks(Engine::UtcTime instant) {
    // The engine's clock spans about 1678 to 2262, well inside the ticks' range.
    return std::chrono::floor<Ticks>(instant.time_since_epoch()).count() + UnixEpochTicks;
}

std::chrono::seconds LastSessionHandler::TimeAway(Engine::UtcTime now) {
    // Subtracted in ticks, because a span back to year 1 overflows 64-bit nanoseconds. With no
    // previous session the result is some two thousand years, not zero; 1.9 seconds floors to 1.
    const Ticks away =
        std::chrono::floor<Ticks>(now.time_since_epoch()) - _lastSessionDate.time_since_epoch();
    return std::chrono::floor<std::chrono::seconds>(std::max(away, Ticks::zero()));
}

double LastSessionHandler::AbsenceSeconds() {
    return static_cast<double>(TimeAway(Engine::Clock::UtcNow()).count());
}

void LastSessionHandler::Init() {
    SaveSystem::Register(*this);
    LoadSave();
}

void LastSessionHandler::LoadSave() {
    const Data data = SaveSystem::Load<Data>(SaveKey, Data{});
    std::int64_t ticks = data.LastSessionTicks;
    if (!IsValidTicks(ticks)) {
        Engine::Log::Warning(
            "Saved \"{}\" holds {} ticks, outside years 1 to 9999; read as no previous session", SaveKey,
            ticks);
        ticks = 0;
    }
    _lastSessionDate = FromTicks(ticks);
}

void LastSessionHandler::Save() {
    SaveSystem::Save<Data>(SaveKey, Data{ToTicks(Engine::Clock::UtcNow())});
}

void LastSessionHandler::OnDestroy() {
    SaveSystem::UnRegister(*this);
}

} // namespace Rampart::App::Session
