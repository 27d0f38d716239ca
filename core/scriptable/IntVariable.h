#pragma once
// `IntVariable`: a variable asset of one `int`.

#include "core/scriptable/GameVariableBase.h"

namespace Rampart::Core::Scriptable {

class IntVariable final : public GameVariableBase<int> {};

} // namespace Rampart::Core::Scriptable
