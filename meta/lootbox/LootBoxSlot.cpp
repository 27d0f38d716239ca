/*
 * Keeps a slot's state and open date in step, measuring the wait against the UTC clock in whole
 * ticks. A wait starts with SetDateForOpen and ends through CheckFinishState once the date has
 * come, or early through FinishUnlocking; both end in SetState, which tells the listeners. For a
 * pending box the date must be set after SetState(Empty), which would otherwise clear it.
 */
#include "meta/lootbox/LootBoxSlot.h"

#include "app/session/LastSessionHandler.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace Corvane::Rampart::Core::LootBox {
namespace {

using ::Rampart::App::Session::LastSessionHandler;

constexpr double TicksPerSecond = 10'000'000.0;

std::int64_t NowTicks() {
    return LastSessionHandler::ToTicks(Engine::Clock::UtcNow());
}

} // namespace

LootBoxSlot::LootBoxSlot(const LootBoxSlot& other)
    : BlockInfo(other.BlockInfo), Position(other.Position), _openDataInTicks(other._openDataInTicks),
      _state(other._state) {}

// Writes _state directly, so assignment raises no StateChanged and this slot's listeners hear
// nothing of the new content.
LootBoxSlot& LootBoxSlot::operator=(const LootBoxSlot& other) {
    BlockInfo = other.BlockInfo;
    Position = other.Position;
    _openDataInTicks = other._openDataInTicks;
    _state = other._state;
    return *this;
}

void LootBoxSlot::SetState(State state) {
    _state = state;
    if (state == State::WithLoot || state == State::Empty) {
        _openDataInTicks = 0;
    }
    // Raised last, so listeners already see the new state and any cleared date.
    StateChanged.Raise(state);
}

void LootBoxSlot::SetDateForOpen(double secondsFromNow) {
    // For example, 1.5 seconds puts the date 15,000,000 ticks after now.
    _openDataInTicks = NowTicks() + static_cast<std::int64_t>(std::llround(secondsFromNow * TicksPerSecond));
}

bool LootBoxSlot::CanUnlock() const {
    return _openDataInTicks <= NowTicks();
}

double LootBoxSlot::TimeLeftInSeconds() const {
    return static_cast<double>(_openDataInTicks - NowTicks()) / TicksPerSecond;
}

void LootBoxSlot::CheckFinishState() {
    // Only a waiting box: an empty slot's cleared date has "come" too.
    if (_state == State::Unlocking && CanUnlock()) {
        SetState(State::CanUnlock);
    }
}

void LootBoxSlot::FinishUnlocking() {
    if (_state != State::Unlocking && !IsPending()) {
        return;
    }
    // SetState leaves the date alone for CanUnlock, so it is cleared here, before the listeners
    // run.
    _openDataInTicks = 0;
    SetState(State::CanUnlock);
}

std::string_view StateName(LootBoxSlot::State state) {
    switch (state) {
    case LootBoxSlot::State::Empty:
        return "Empty";
    case LootBoxSlot::State::CanUnlock:
        return "CanUnlock";
    case LootBoxSlot::State::Unlocking:
        return "Unlocking";
    case LootBoxSlot::State::WithLoot:
        return "WithLoot";
    case LootBoxSlot::State::InAir:
        return "InAir";
    }
    return "an unknown state";
}

} // namespace Corvane::Rampart::Core::LootBox
