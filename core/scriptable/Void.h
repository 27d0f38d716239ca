#pragma once
// `Void`: the empty value. Payload-less scriptable events carry it, and so does the
// `Void` channel of the event bus, so that an event without a payload can travel where
// a typed one is expected. Every value equals every other.

namespace Rampart::Core::Scriptable {

struct Void {
    friend constexpr bool operator==(Void, Void) { return true; }
};

} // namespace Rampart::Core::Scriptable
