#pragma once
// `FloatVariable`: a variable asset of one `float`.

#include "core/scriptable/GameVariableBase.h"

namespace Rampart::Core::Scriptable {

class FloatVariable final : public GameVariableBase<float> {};

} // namespace Rampart::Core::Scriptable
