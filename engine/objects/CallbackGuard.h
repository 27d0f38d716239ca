#pragma once
// Runs one engine callback of a component and keeps an exception from leaving it:
// the exception is logged with the object's name, the component's type and the
// callback, and only that call ends. Internal to the engine's object model.

#include "engine/log/Log.h"
#include "engine/objects/Component.h"

#include <exception>

namespace Engine {

void LogCallbackException(const Component& component, const char* callback, const std::exception_ptr& error);

template <class Call>
void GuardedCall(const Component& component, const char* callback, Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        LogCallbackException(component, callback, std::current_exception());
    }
}

} // namespace Engine
