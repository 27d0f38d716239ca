/*
 * Stores the maximum before drawing, because a bar may divide by it.
 */
#include "combat/bars/ProgressBarBase.h"

namespace Rampart::Combat::Bars {

void ProgressBarBase::SetupProgressbar(float max, float cur) {
    _maxValue = max;
    UpdateProgressBar(cur);
}

} // namespace Rampart::Combat::Bars
