#pragma once
// `UiTweenTarget`: marks where flying rewards of one kind go (the stars counter for
// stars). Every live one is in its class's registry, which the stars handler searches.

#include "core/behaviours/ExtendedKineBehavior.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

namespace Rampart::UI::Economic {

enum class TweenTargetType : int {
    Gold = 0,
    Stars = 1,
};

class UiTweenTarget : public Core::Behaviours::ExtendedKineBehavior<UiTweenTarget> {
public:
    // Set in the editor.
    TweenTargetType TargetType = TweenTargetType::Gold;

    // Its world position (screen pixels on a screen-space canvas).
    Engine::Vector3 Pos() const { return GetTransform().Position(); }

    // The first live target of `type`; null when there is none.
    static UiTweenTarget* FindFirst(TweenTargetType type);

    std::string TypeName() const override { return "UiTweenTarget"; }
};

} // namespace Rampart::UI::Economic
