/*
 * Stores both counters through one Read and one Write that differ only by key. Nothing is cached,
 * so every getter loads and parses the saved text again.
 */
#include "app/gamestate/PlayerStats.h"

#include "app/saving/LarderSavingType.h"
#include "app/saving/SaveSystem.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <cmath>
#include <optional>
#include <string>

namespace Rampart::App::GameState {

using Saving::SaveSystem;

double PlayerStats::PlaysCount() {
    return Read(PlaysCountKey);
}

void PlayerStats::SetPlaysCount(double value) {
    Write(PlaysCountKey, value);
}

double PlayerStats::WinsCount() {
    return Read(WinsCountKey);
}

void PlayerStats::SetWinsCount(double value) {
    Write(WinsCountKey, value);
}

double PlayerStats::Read(std::string_view key) {
    // The default is itself a number, so a missing key gives 0 without the warning below.
    const std::string text = SaveSystem::Load(key, "0");
    const std::optional<double> value = Saving::ParseDouble(text);
    if (!value) {
        Engine::Log::Warning("Saved \"{}\" is \"{}\", not a number; it reads as 0", key, text);
        return 0.0;
    }
    return *value;
}

void PlayerStats::Write(std::string_view key, double value) {
    if (!std::isfinite(value)) {
        Engine::ContractFailed("PlayerStats: \"{}\" cannot be saved as {}; give a finite count", key, value);
        return;
    }
    // FormatNumber and the ParseDouble call in Read are a pair: changing the text form in one
    // alone would make saved counters unreadable.
    SaveSystem::Save(key, Saving::FormatNumber(value));
}

} // namespace Rampart::App::GameState
