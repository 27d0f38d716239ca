/*
 * Searches the class's registry in order, so among several targets of one type the earliest entry
 * wins.
 */
#include "ui/currency/UiTweenTarget.h"

namespace Rampart::UI::Economic {

UiTweenTarget* UiTweenTarget::FindFirst(TweenTargetType type) {
    for (UiTweenTarget& target : All()) {
        if (target.TargetType == type) {
            return &target;
        }
    }
    return nullptr;
}

} // namespace Rampart::UI::Economic
