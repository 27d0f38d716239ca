#pragma once
// One value of the argument arrays that the argument-array channel of the event bus
// carries: nothing, a truth value, a number, a text or a scene object. A handler reads
// a value by its kind (`std::get_if<int>(&argument)`), so a mismatch is an empty
// result, never a late-bound call that fails at run time.
//
// An array travels as a read-only view of the publisher's own storage: every handler
// of one publication sees the same array, and a handler that keeps a value copies it.
// Uses the engine's object references.

#include "engine/objects/Ref.h"

#include <span>
#include <string>
#include <variant>

namespace Tq::EventManager::Events {

using EventArgument =
    std::variant<std::monostate, bool, int, float, std::string, Engine::Ref<Engine::Object>>;

// Valid for the call it is passed to.
using EventArguments = std::span<const EventArgument>;

} // namespace Tq::EventManager::Events
