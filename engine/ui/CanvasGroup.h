#pragma once
// `CanvasGroup`: settings for a whole branch of an interface at once — how opaque it
// is, whether its controls take input and whether it catches pointer hits — which
// the show/hide fades and the loading overlays drive.
//
// Groups nest: an element's alpha is the product of the alphas of every enabled
// group on its object and its ancestors, and it is interactable (or blocks hits)
// only when every such group says so. A group with `IgnoreParentGroups` ends the
// walk at its object: the groups above it no longer count.

#include "engine/objects/Behaviour.h"

namespace Engine {

class CanvasGroup final : public Behaviour {
public:
    // 0 (transparent) to 1 (opaque); values outside are clamped and NaN is refused
    // (a broken contract).
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // This group's alpha times those of the groups that count above its object (its
    // own switch aside: a disabled group still answers for itself).
    float EffectiveAlpha() const;

    // What the groups that count make of an element on `object` (1 and true with no
    // group at all).
    static float AlphaFor(const SceneObject& object);
    static bool InteractableFor(const SceneObject& object);
    static bool BlocksRaycastsFor(const SceneObject& object);

    std::string TypeName() const override { return "CanvasGroup"; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
