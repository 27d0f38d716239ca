#pragma once
// `OrinVoidEvent`: the builder-wired event that payload-less listeners forward to; its
// targets receive the empty value.

#include "core/scriptable/Void.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::Core::Scriptable {

using OrinVoidEvent = Engine::UiEvent<Void>;

} // namespace Rampart::Core::Scriptable
