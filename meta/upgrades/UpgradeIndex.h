#pragma once
// The index rule of upgrade tracks: where setting the current index of a track of
// `count` steps to `value` lands.
// - Not looped: a negative value gives 0, otherwise the smaller of the value and the
//   last index.
// - Looped: the value modulo count − 1 (in single-precision floats, a negative value
//   wrapping to the positive side), held to the steps and truncated. The period is
//   count − 1, not count: the index runs 0, 1, …, count − 2 and back to 0, never resting
//   on the last step. Purchases buy the step after the index, so on a looped track 0
//   stands for the state before the first step and purchases cycle through steps 1 to
//   count − 1 for ever.
// - A track of one looped step has no period (it would divide by 0) and a track without
//   steps has no index at all: both stay at 0, whatever the value.

namespace Rampart::Meta::Upgrades {

int ResolveUpgradeIndex(int value, int count, bool looped);

} // namespace Rampart::Meta::Upgrades
