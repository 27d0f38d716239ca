/*
 * Combines the canvas groups on an object and its ancestors into one alpha and two yes-or-no
 * answers. The three static queries share one upward walk and differ only in how they fold the
 * groups together. Nothing is cached, so a changed group shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"

#include <cmath>

namespace Engine {
namespace {

// Calls `visit(group)` for every enabled group that counts for an element on
// `object`, nearest first.
template <class Visit>
void ForEachGroupThatCounts(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        bool stopHere = false;
        for (int i = 0; i < current->ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&current->ComponentAt(i));
            if (!group || !group->IsEnabled()) {
                // A disabled group is skipped whole, so its `IgnoreParentGroups` does not end the
                // walk either.
                continue;
            }
            visit(*group);
            // Only noted here: the other groups on this object still count before the walk ends.
            stopHere = stopHere || group->IgnoreParentGroups();
        }
        if (stopHere) {
            return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) {
        ContractFailed("Canvas group alpha NaN refused on '{0}': give 0 to 1", Name());
        return;
    }
    _alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha() const {
    const SceneObject* parent = GetSceneObject().Parent();
    if (_ignoreParentGroups || !parent) {
        return _alpha;
    }
    // The walk starts at the parent so that this group's alpha is not multiplied in twice: 0.5
    // here under one group of 0.5 gives 0.25.
    return _alpha * AlphaFor(*parent);
}

float CanvasGroup::AlphaFor(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroupThatCounts(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableFor(const SceneObject& object) {
    bool interactable = true;
    ForEachGroupThatCounts(
        object, [&interactable](const CanvasGroup& group) { interactable &= group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& object) {
    bool blocks = true;
    ForEachGroupThatCounts(object, [&blocks](const CanvasGroup& group) { blocks &= group.BlocksRaycasts(); });
    return blocks;
}

} // namespace Engine
