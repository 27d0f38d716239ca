#pragma once
// `LootBoxSlot`: one slot of the build stage's loot-box bar, as saved under "LootBoxes"
// (LootBoxManager.h) and as its presenter shows it. A slot is empty, holds a box that
// waits for its open date (Unlocking) or may be opened now (CanUnlock), holds the block
// its box gave (WithLoot), or has that block on its way (InAir: flying in from the
// opening popup, or dragged out onto the grid).
//
// A box that has just been received and waits for the player's choice sits in an Empty
// slot with its open date set (IsPending): the slot is taken, but shows nothing yet.
//
// The open date is kept as UTC ticks (100 ns since 1 January of year 1), so waiting goes
// on while the game is closed; 0, the minimum date, means "no date". Every state write
// raises StateChanged, also one that keeps the state, so a view redraws on it.
//
// Copies carry the saved fields only: the listeners and the screen position stay with
// the slot they were given to. Main thread only.

#include "battle/tower/BlockInfo.h"
#include "core/behaviours/Multicast.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

namespace Corvane::Rampart::Core::LootBox {

class LootBoxSlot {
public:
    // The numbers are saved data.
    enum class State { Empty = 0, CanUnlock = 1, Unlocking = 2, WithLoot = 3, InAir = 4 };
    using SlotEvent = ::Rampart::Core::Behaviours::Multicast<LootBoxSlot, State>;

    // The block the box gives; chosen when the box is opened.
    ::Rampart::Battle::Tower::BlockInfo BlockInfo;
    // The world position of the slot's view, written by its presenter when it binds.
    Engine::Vector3 Position;
    // The slot's view on the screen, set by its presenter (not saved); the opening popup
    // flies the box there. Empty while no presenter is bound.
    std::function<Engine::Vector2()> ScreenPos;

    // Raised with the new state after every state write.
    SlotEvent StateChanged;

    LootBoxSlot() = default;
    LootBoxSlot(const LootBoxSlot& other);
    LootBoxSlot& operator=(const LootBoxSlot& other);

    State CurrentState() const { return _state; }
    // Stores the state (entering Empty or WithLoot clears the open date), then raises
    // StateChanged.
    void SetState(State state);

    // The open date in ticks; 0 when cleared.
    std::int64_t OpenDataInTicks() const { return _openDataInTicks; }
    // Stores the date, as ticks.
    void SetOpenDataInTicks(std::int64_t ticks) { _openDataInTicks = ticks; }
    // The open date `seconds` from the wall clock's present (UTC).
    void SetDateForOpen(double secondsFromNow);
    // A received box that waits for the player's choice: Empty with an open date.
    bool IsPending() const { return _state == State::Empty && _openDataInTicks != 0; }
    // Holds something or is pending: a new box cannot go here.
    bool IsTaken() const { return _state != State::Empty || IsPending(); }

    // The open date has come: it lies at or before the present.
    bool CanUnlock() const;
    // Seconds from the present to the open date; negative once it has passed.
    double TimeLeftInSeconds() const;
    // An Unlocking box turns CanUnlock once its open date has come; other states stay.
    void CheckFinishState();
    // A box that waits (Unlocking, or pending) may be opened at once: the open date
    // becomes the minimum date and the state CanUnlock. A slot without a waiting box
    // stays as it is: clearing its date would make a box of nothing, or lose one.
    void FinishUnlocking();

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("BlockInfo", &LootBoxSlot::BlockInfo),
                               Engine::Field("Position", &LootBoxSlot::Position),
                               Engine::Field("_openDataInTicks", &LootBoxSlot::_openDataInTicks),
                               Engine::Field("_state", &LootBoxSlot::_state));
    }

private:
    std::int64_t _openDataInTicks = 0;
    State _state = State::Empty;
};

std::string_view StateName(LootBoxSlot::State state);

} // namespace Corvane::Rampart::Core::LootBox
