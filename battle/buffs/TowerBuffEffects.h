#pragma once
// `TowerBuffEffects`: shows the player's tower's buffs: one kind's effect objects at a
// time, and the icon that flies in from a shot crate. It follows its tower buff manager:
// - UsingBuff (an instant buff): that kind's effects, and the latest icon goes.
// - BuffAdded: that kind's effects, only while IsShowEffect is set (the level clears it
//   for the build stage and sets it at the transition) and the buff does not hide them.
// - BuffRemoved: every effect off and the latest icon gone, whatever buffs remain.
// An icon stays where it landed until one of these clears it; one cleared while it
// still flies lands, delivers its buff, and goes then.
//
// Lifetimes: the effect objects and the placement belong to the level scene with this
// component; the subscriptions are released when it is destroyed.

#include "battle/buffs/BuffType.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Rampart::Battle::Buffs {

class BuffReceivingAnimation;
class BuffWidget;
class TowerBuffManager;
struct BuffConfig;

class TowerBuffEffects final : public Engine::Behaviour {
public:
    struct EffectPreset {
        BuffType Type = BuffType::LvlUp;
        Engine::Ref<Engine::SceneObject> Effect;
    };

    // Set in the builder. Its root carries a BuffWidget; unset: no icon flies.
    Engine::Template _buffWidgetBlueprint;
    // Unset: an icon lands at once.
    Engine::Ref<BuffReceivingAnimation> _buffReceivingAnimation;
    // Where icons land; unset: on this object.
    Engine::Ref<Engine::Transform> _buffPlacement;
    std::vector<EffectPreset> _effectPresets;

    bool IsShowEffect = false;

    // Follows the manager's three events (a second call follows the new one only).
    void Init(TowerBuffManager& manager);

    // Every effect of `type` on, every other off.
    void PlayBuffEffect(BuffType type);
    // Every effect off; the latest icon destroyed.
    void DisableBuffVisual();
    // A new icon of `config` at `position` (the template's rotation) becomes the latest
    // and flies to the placement; `onArrived` runs when it lands. Without a template the
    // buff arrives at once, iconless.
    void PlayReceiveBuffEffect(const BuffConfig& config, Engine::Vector3 position, std::function<void()> onArrived);

    // Null when no icon stands.
    BuffWidget* LatestIcon() const;

    void OnDestroy() override;

    std::string TypeName() const override { return "TowerBuffEffects"; }

private:
    void DestroyLatestIcon();
    void ReleaseSubscriptions();

    Engine::Ref<TowerBuffManager> _towerBuffManager;
    Engine::Ref<BuffWidget> _buffWidget;
    // The latest icon has landed (one still flying is not destroyed by a clear).
    bool _latestLanded = false;
    int _usingSubscription = 0;
    int _addedSubscription = 0;
    int _removedSubscription = 0;
};

} // namespace Rampart::Battle::Buffs
